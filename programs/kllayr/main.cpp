/*
 * Hands KLLAYR to program_main, whose result becomes the exit status.
 */
#include "programs/kllayr/kllayr.h"

int main(int argc, char** argv) { return vorentis::program_main(argc, argv, vorentis::KLLAYR); }
