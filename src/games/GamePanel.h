#pragma once

#include <QString>
#include <array>

// What an announcement panel of the games shows: a heading, four lines and the tags of its two
// picture buttons ("继续玩", "不玩了", "下一关", "重新来", "再见"); an empty tag shows no button.
struct GamePanel {
    enum class Kind { Pause, LevelPassed, AllPassed, LevelFailed, GameOver, TimeUp, Stopped };

    Kind kind = Kind::Pause;
    QString heading;
    std::array<QString, 4> lines;
    std::array<QString, 2> buttons;

    // The button Enter presses: the first one when it has a tag, otherwise the second.
    int enterButton() const { return buttons[0].isEmpty() ? 1 : 0; }
    // Panels after which the run cannot go on: only "再见" is left. (Match-and-clear's all-passed
    // panel offers "不玩了" instead, which still shows the stopped panel.)
    bool endsRun() const { return buttons[1] == QStringLiteral("再见"); }
};
