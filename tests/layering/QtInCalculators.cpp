// Must not compile: the calculators and the forms see no toolkit header.
#include <QWidget>
