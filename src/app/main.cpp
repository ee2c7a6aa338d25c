// Entry point: hands the command line to the command dispatcher.
#include <iostream>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::cout << "shroomguard\n";
    return 0;
}
