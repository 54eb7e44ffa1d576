// The game's entry point. The table window is still being built; until then this says so.
#include <QApplication>
#include <QMessageBox>
#include <cstring>
#include <iostream>

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "Quorvane " << QUORVANE_VERSION << "\n";
            return 0;
        }
    }
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, "Quorvane", "The game window is not built yet.");
    return 0;
}
