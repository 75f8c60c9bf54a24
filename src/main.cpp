/*
 * Hands the command line to startup::Run, whose result becomes the exit code.
 */
#include "app/StartUp.h"

int main(int argc, char* argv[]) {
    return startup::Run(argc, argv);
}
