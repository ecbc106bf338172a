/*
 * Holds one question at a time and hands its answer to the reply given with it. Accepting,
 * declining, failing, going back and the timed acceptance all end in answer(), which closes the
 * sheet.
 */
#include "platform/standin/StandInSheet.h"

StandInSheet::StandInSheet(Component* parent) : Component(parent, Hidden)
{
    instance = this;
}

void StandInSheet::ask(const Question& question, Reply reply)
{
    // Runs the earlier question's reply before its fields and reply_ are overwritten.
    decline();
    service = question.service;
    title = question.title;
    message = question.message;
    notice = question.notice;
    acceptLabel = question.acceptLabel;
    declineLabel = question.declineLabel;
    asksName = question.service == Social || question.service == Google;
    reply_ = std::move(reply);
    show();
}

void StandInSheet::acceptAfter(double delay)
{
    startRoutine(waitAndAccept(delay));
}

void StandInSheet::accept(const QString& name)
{
    // A blank name leaves the sheet open; "  Ann   Lee " is passed on as "Ann Lee".
    if (!asksName || !name.trimmed().isEmpty())
        answer(Answer::Accepted, name.simplified());
}

bool StandInSheet::onBack()
{
    decline();
    return true;
}

void StandInSheet::answer(Answer given, const QString& name)
{
    // Emptied before the call, so a second answer finds no reply, and a reply may itself ask the
    // next question.
    const Reply reply = std::exchange(reply_, {});
    hide();
    if (reply)
        reply(given, name);
}

Routine StandInSheet::waitAndAccept(double delay)
{
    co_await realSeconds(delay);
    answer(Answer::Accepted);
}
