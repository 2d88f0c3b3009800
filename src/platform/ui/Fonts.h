#pragma once

// Gives the application a Simplified Chinese CJK family and maps "宋体" and the other Windows
// family names the windows may ask for (黑体, 楷体, 微软雅黑, Arial, ...) onto installed CJK
// fonts, so Chinese text always shows Simplified Chinese glyph shapes. Call it right after the
// QApplication is made, before anything is drawn.
void installChineseFonts();
