/*
 * Starts KLPLT1 as a program, passing on the command line.
 */
#include "programs/klplt1/klplt1.h"

int main(int argc, char** argv) { return vorentis::program_main(argc, argv, vorentis::KLPLT1); }
