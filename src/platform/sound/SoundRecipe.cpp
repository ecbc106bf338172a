/*
 * Reads the text form of a sound into a recipe, line by line. Line splits the text into plain
 * words and options, and parse() chooses a reader by the first word. Voice lines fill a table that
 * note lines then copy from, so a voice must stand above the notes that use it. builtIn()
 * therefore puts the shared voices ahead of the clip's own text.
 */
#include "platform/sound/SoundRecipe.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace {

/// The words of one line: plain ones in order, and `key=value` options.
class Line {
public:
    explicit Line(const QString& text) : text_(text.simplified())
    {
        for (const QString& word : text_.split(' ', Qt::SkipEmptyParts)) {
            // Options take no index among the plain words, so they may stand anywhere in the line.
            // A repeated key keeps its last value.
            if (word.contains('='))
                options_.insert(word.section('=', 0, 0), word.section('=', 1));
            else
                words_ << word;
        }
    }

    // A line that holds nothing but options counts as blank too.
    bool isBlank() const { return words_.isEmpty() || text_.startsWith('#'); }
    // Gives an empty text past the end, which number() refuses, so a missing number is reported as
    // a bad line.
    QString word(int index) const { return words_.value(index); }
    QStringList wordsFrom(int index) const { return words_.mid(index); }

    double number(const QString& text) const
    {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || value < 0)
            refuse();
        return value;
    }

    double option(const QString& key, double fallback) const
    {
        return options_.contains(key) ? number(options_[key]) : fallback;
    }

    /// A note name such as "F#4" or "Bb2", or a frequency in hertz.
    double hertz(const QString& pitch) const
    {
        static const QRegularExpression noteName("^([A-G])([#b]?)([0-8])$");
        const auto match = noteName.match(pitch);
        if (!match.hasMatch())
            return number(pitch);
        // The position in this string is the number of semitones above C: D is 2, E is 4, F is 5
        // and A is 9.
        const auto letter = static_cast<int>(QString("C D EF G A B").indexOf(match.captured(1)));
        const int accidental = int(match.captured(2) == "#") - int(match.captured(2) == "b");
        // F#4 gives 0 + 5 + 1 - 9 = -3, three semitones below A4, or about 370 Hz.
        const int aboveA4 = 12 * (match.captured(3).toInt() - 4) + letter + accidental - 9;
        return 440 * std::exp2(aboveA4 / 12.0);
    }

    [[noreturn]] void refuse() const
    {
        throw std::invalid_argument("Not a line of a sound recipe: " + text_.toStdString());
    }

private:
    QString text_;
    QStringList words_;
    QHash<QString, QString> options_;
};

Voice readVoice(const Line& line)
{
    Voice voice;
    voice.attack = line.option("attack", voice.attack);
    voice.decay = line.option("decay", voice.decay);
    voice.noise = line.option("noise", voice.noise);
    voice.glide = line.option("glide", voice.glide);
    // The words after the name are overtones as ratio:gain, so "2:0.5" is twice the pitch at half
    // strength. Without a colon the gain is empty and the line is refused.
    for (const QString& pair : line.wordsFrom(2))
        voice.overtones.push_back({line.number(pair.section(':', 0, 0)), line.number(pair.section(':', 1))});
    return voice;
}

void readClip(const Line& line, SoundRecipe& recipe)
{
    recipe.loops = line.word(0) == "loop";
    recipe.seconds = line.number(line.word(1));
    recipe.peak = line.option("peak", recipe.peak);
    recipe.room = line.option("room", recipe.room);
}

// Each word moves the start on by `step`, a rest "-" included, and further rounds carry on from
// there. "bell 0.5 A4 - C5 step=0.25 times=2" starts notes at 0.5, 1, 1.25 and 1.75 seconds.
// Without a step they all sound together.
void readNotes(const Line& line, const Voice& voice, SoundRecipe& recipe)
{
    double start = line.number(line.word(1));
    for (int round = 0; round < line.option("times", 1); ++round) {
        for (const QString& pitch : line.wordsFrom(2)) {
            if (pitch != "-")
                recipe.notes.push_back(
                    {voice, start, line.option("hold", 0), line.hertz(pitch), line.option("gain", 1)});
            start += line.option("step", 0);
        }
    }
}

QString readResource(const QString& fileName)
{
    QFile file(":/sounds/" + fileName);
    // A file that cannot be opened reads as empty, so an unknown clip name ends in the exception
    // at the end of parse().
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

SoundRecipe SoundRecipe::parse(const QString& text)
{
    SoundRecipe recipe;
    QHash<QString, Voice> voices;
    for (const QString& lineText : text.split('\n')) {
        const Line line(lineText);
        if (line.isBlank())
            continue;
        if (line.word(0) == "voice")
            voices.insert(line.word(1), readVoice(line));
        else if (line.word(0) == "clip" || line.word(0) == "loop")
            readClip(line, recipe);
        else if (voices.contains(line.word(0)))
            readNotes(line, voices[line.word(0)], recipe);
        else
            line.refuse();
    }
    if (recipe.seconds <= 0 || recipe.notes.empty())
        throw std::invalid_argument("A sound recipe needs a length and a note");
    return recipe;
}

QStringList SoundRecipe::builtInNames()
{
    QStringList names;
    for (const QFileInfo& file : QDir(":/sounds").entryInfoList({"*.sound"}))
        names << file.baseName();
    return names;
}

SoundRecipe SoundRecipe::builtIn(const QString& name)
{
    // The line break keeps the last shared line apart from the clip's first. A clip may define a
    // shared voice anew for the notes below it.
    return parse(readResource("shared.voices") + '\n' + readResource(name + ".sound"));
}
