#pragma once

// Starts reading the font configuration and the font list on a worker thread: the largest part
// of the first text measurement, which the program can overlap with making the QApplication.
// Call it before the QApplication is made; installChineseFonts() waits for the read to end.
void readFontConfigurationAhead();

// Gives the application a Simplified Chinese CJK family and maps "宋体" and the other Windows
// family names the windows may ask for (黑体, 楷体, 微软雅黑, Arial, ...) onto installed CJK
// fonts, so Chinese text always shows Simplified Chinese glyph shapes. Call it right after the
// QApplication is made, before anything is drawn.
void installChineseFonts();
