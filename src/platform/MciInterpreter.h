#pragma once

#include "platform/Sound.h"

#include <QString>

class AudioPlayer;

// Understands the small set of multimedia command strings the program sends for its background
// music and turns them into calls on an audio player:
//   "open <file> alias <name> [type sequencer]", "play <name>", "stop <name>", "close <name>"
// (keywords in any case, any number of spaces between words, "close all" closes everything).
// Files are relative to the program folder and may use "\" as separator. Anything else is
// ignored, as is a command for a name that is not open. Effects go to the player's single
// effect channel, cutting off the one playing; a missing effect file plays nothing.
class MciInterpreter : public Sound {
public:
    MciInterpreter(const QString& programFolder, AudioPlayer& player);

    void command(const QString& mciCommand) override;
    void playEffect(const QString& relativePath) override;

    // The name the music is open under; empty while none is open.
    QString openAlias() const { return m_alias; }

    // The existing file below programFolder that `relative` names ("sound\sound7.mid",
    // "\sound\0.wav"); folders and file names match without regard to case, as they do on the
    // systems the paths were written for. Empty when there is no such file.
    static QString resolve(const QString& programFolder, const QString& relative);

private:
    void open(const QString& arguments);
    void close();

    QString m_programFolder;
    AudioPlayer& m_player;
    QString m_alias;
    bool m_playing = false;
};
