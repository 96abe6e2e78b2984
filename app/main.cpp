#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Korvane"};
    CLI11_PARSE(app, argc, argv);
    return 0;
}
