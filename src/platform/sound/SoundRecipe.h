#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// One sine wave of a voice, as a multiple of the note's pitch.
struct Overtone {
    double ratio = 1;
    double gain = 1;
};

/// An instrument: how a note swells, what it is made of and how it dies away.
struct Voice {
    double attack = 0.002; ///< Seconds to full strength.
    double decay = 0.1;    ///< Seconds in which a released note falls to about a third.
    double noise = 0;      ///< Strength of a band of noise around the pitch.
    double glide = 1;      ///< The pitch that the note slides to, as a multiple of its own.
    std::vector<Overtone> overtones;
};

/// One stroke of a voice. Times are in seconds.
struct Note {
    Voice voice;
    double start = 0;
    double hold = 0;
    double hertz = 440;
    double gain = 1;
};

/// A clip as its text in assets/sounds describes it; the README there gives the form.
struct SoundRecipe {
    double seconds = 0;
    double peak = 0.4; ///< The loudest sample, where 1 is full scale.
    double room = 0;   ///< Strength of the reverberation.
    bool loops = false;
    std::vector<Note> notes;

    /// Throws std::invalid_argument, naming the line, when the text is not a recipe.
    static SoundRecipe parse(const QString& text);

    /// The names of the clips that are built into the game.
    static QStringList builtInNames();
    static SoundRecipe builtIn(const QString& name);
};
