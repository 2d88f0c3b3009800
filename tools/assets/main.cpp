// Draws the pictures and writes the sounds and tunes of the program folder.
// Usage: tallvex-assets <program folder> <list of written files>
#include "AssetSink.h"
#include "BackdropPainter.h"
#include "ButtonPainter.h"
#include "CritterPainter.h"
#include "FieldPainter.h"
#include "TuneComposer.h"
#include "WaveSynth.h"

#include <QGuiApplication>
#include <cstdio>

// Writes every picture, sound and tune through one sink rooted at the first argument, then the
// list of written files to the second; exit code 2 means bad arguments and 1 a failed write.
int main(int argc, char** argv) {
    // Drawing needs fonts and a paint engine, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Exactly two arguments after the program name are accepted.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tallvex-assets <program folder> <list of written files>\n");
        return 2;
    }
    AssetSink sink(args.at(1));

    const ButtonPainter buttons;
    // The frame's F-key buttons, the history viewer's buttons, the panel buttons and the page
    // arrows of Review.
    const QStringList labels = {QStringLiteral("F1设置"),  QStringLiteral("F2开始"),  QStringLiteral("F3暂停"),
                                QStringLiteral("F4结束"),  QStringLiteral("ESC返回"), QStringLiteral("F6查看"),
                                QStringLiteral("F1清空"),  QStringLiteral("继续玩"),  QStringLiteral("不玩了"),
                                QStringLiteral("下一关"),  QStringLiteral("重新来"),  QStringLiteral("再见"),
                                QStringLiteral("ESC暂停"), QStringLiteral("F2分析"),  QStringLiteral("前一页"),
                                QStringLiteral("后一页"),  QStringLiteral("F3导出")};
    // Each label is passed to the painter and also names its file.
    for (const QString& label : labels)
        sink.picture(QStringLiteral("image/按钮/") + label + QStringLiteral(".jpg"), buttons.paint(label));

    const FieldPainter field;
    sink.picture(QStringLiteral("Image/MouseMap1.jpg"), field.paint(true));
    sink.picture(QStringLiteral("Image/MouseMap2.jpg"), field.paint(false));

    const CritterPainter critters;
    sink.picture(QStringLiteral("Image/地鼠0.png"), critters.mole(0));
    sink.picture(QStringLiteral("Image/地鼠1.png"), critters.mole(1));
    sink.picture(QStringLiteral("Image/企鹅.png"), critters.penguin());

    const BackdropPainter backdrop;
    sink.picture(QStringLiteral("image/背景.jpg"), backdrop.background());
    sink.picture(QStringLiteral("image/边框.png"), backdrop.frame());

    const WaveSynth synth;
    // Each effect is rendered once and used both for the WAV bytes and for the duration in
    // milliseconds given to the sink.
    const std::vector<float> appear = synth.appear();
    const std::vector<float> hit = synth.hit();
    const std::vector<float> wrong = synth.wrong();
    sink.sound(QStringLiteral("sound/0.wav"), WaveSynth::wav(appear), QStringLiteral("wav"),
               WaveSynth::milliseconds(appear));
    sink.sound(QStringLiteral("sound/chord.wav"), WaveSynth::wav(hit), QStringLiteral("wav"),
               WaveSynth::milliseconds(hit));
    sink.sound(QStringLiteral("sound/1.wav"), WaveSynth::wav(wrong), QStringLiteral("wav"),
               WaveSynth::milliseconds(wrong));

    const TuneComposer composer;
    // Tunes are numbered from 1 to TuneCount, the range compose indexes its lead table with; each
    // duration is the tune's seconds in milliseconds.
    for (int n = 1; n <= TuneComposer::TuneCount; ++n) {
        const MidiWriter tune = composer.compose(n);
        sink.sound(QStringLiteral("sound/sound%1.mid").arg(n), tune.bytes(), QStringLiteral("mid"),
                   static_cast<int>(tune.seconds() * 1000));
    }

    // Failures are checked only after every asset has been tried, so one run reports each file
    // that failed, and the list is written only when none did.
    if (!sink.failures().isEmpty()) {
        std::fprintf(stderr, "tallvex-assets: could not write %s\n", qPrintable(sink.failures().join(", ")));
        return 1;
    }
    if (!sink.writeList(args.at(2))) {
        std::fprintf(stderr, "tallvex-assets: could not write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    std::printf("tallvex-assets: %d files below %s\n", sink.count(), qPrintable(args.at(1)));
    return 0;
}
