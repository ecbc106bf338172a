#pragma once

#include "engine/Component.h"

#include <QPointer>

#include <functional>

/// The in-game sheet through which the player decides how a stand-in service answers.
class StandInSheet : public Component {
    Q_OBJECT
    QML_VIEW_STATE

public:
    enum Service { Social, Google, Advert, Purchase, Review, Share };
    Q_ENUM(Service)

    enum class Answer { Accepted, Declined, Failed };
    using Reply = std::function<void(Answer, const QString& name)>;

    struct Question {
        Service service;
        QString title;
        QString message;

        /// Says that this is a test. A sheet with a notice can also be made to fail.
        QString notice;
        QString acceptLabel;
        QString declineLabel;
    };

    OBSERVABLE(Service, service)
    OBSERVABLE(QString, title)
    OBSERVABLE(QString, message)
    OBSERVABLE(QString, notice)
    OBSERVABLE(QString, acceptLabel)
    OBSERVABLE(QString, declineLabel)
    OBSERVABLE(bool, asksName)

public:
    static inline QPointer<StandInSheet> instance;

    explicit StandInSheet(Component* parent);

    /// Every question is answered once; one that is still open is declined first.
    void ask(const Question& question, Reply reply);

    /// Accepts the open question by itself after a while.
    void acceptAfter(double delay);

    Q_INVOKABLE void accept(const QString& name);
    Q_INVOKABLE void decline() { answer(Answer::Declined); }
    Q_INVOKABLE void fail() { answer(Answer::Failed); }

private:
    bool onBack() override;
    void answer(Answer given, const QString& name = {});
    Routine waitAndAccept(double delay);

    Reply reply_;
};
