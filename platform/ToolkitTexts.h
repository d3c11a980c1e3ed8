#pragma once

// The toolkit's own texts in Russian, as the program's are, whatever the user's locale: the
// buttons of message boxes, the fields' context menus and the toolkit's own dialogs. Called once
// the toolkit's application exists.
void AfxInstallToolkitTexts();
