#pragma once

// Prepares the toolkit's application object for the framework: the look of dialogs and
// message boxes, and F1 from every window of the program reaching the Help command. Called
// once, right after the toolkit's application has been created.
void AfxInitToolkit();

// Chooses how the toolkit's platform draws, before its application is created. On Windows,
// text is drawn by Qt's FreeType engine, as on Linux, from the faces the program brings (see
// DialogFont.h): an unset QT_QPA_PLATFORM becomes "windows:fontengine=freetype", and a
// "windows" one without a font engine gains it. Nothing changes elsewhere. Returns true when
// it changed QT_QPA_PLATFORM, which the program gives back as it was once its application
// exists, for the programs it starts.
bool AfxPrepareToolkitPlatform();
