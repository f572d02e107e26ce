// The kelvarin host program.
#include "frontends/cli/App.h"

int main(int argc, char** argv) {
    return kelvarin::cli::runKelvarin(argc, argv);
}
