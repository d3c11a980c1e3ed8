#pragma once

// Prepares the toolkit's application object for the framework: the look of dialogs and
// message boxes, and F1 from every window of the program reaching the Help command. Called
// once, right after the toolkit's application has been created.
void AfxInitToolkit();
