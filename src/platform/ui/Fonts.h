#pragma once

// Gives the application a Simplified Chinese CJK family and maps "宋体" (and the other Windows
// family names the windows ask for) onto installed CJK fonts.
void installChineseFonts();
