/*
 * Announces a text to the listeners of onSaid and then speaks it with Qt's engine, if there is
 * one. The engine is made at the first need and shared by later calls.
 */
#include "engine/platform/speech.h"

#include "engine/platform/application.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>

namespace corvane::Speech {
namespace {

QTextToSpeech* speaker() {
    // The application object owns the engine and deletes it; the QPointer then turns null instead
    // of dangling.
    static QPointer<QTextToSpeech> instance;
    if (!instance && Application::hasDisplay() && !QTextToSpeech::availableEngines().isEmpty())
        instance = new QTextToSpeech{QCoreApplication::instance()};
    return instance;
}

} // namespace

void Say(const std::string& text, std::string_view voiceName) {
    // Comes before the checks below, so listeners get the text even where nothing can be heard.
    onSaid().Raise(text);
    QTextToSpeech* engine = speaker();
    if (!engine || engine->state() == QTextToSpeech::Error)
        return;
    const QString wanted = QString::fromUtf8(voiceName.data(), std::ssize(voiceName));
    for (const QVoice& voice : engine->availableVoices()) {
        // Part of a name is enough, in any case: "eng" finds "English".
        if (voice.name().contains(wanted, Qt::CaseInsensitive)) {
            engine->setVoice(voice);
            break;
        }
    }
    engine->say(QString::fromStdString(text));
}

Event<const std::string&>& onSaid() {
    static Event<const std::string&> event;
    return event;
}

} // namespace corvane::Speech
