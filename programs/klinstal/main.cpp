/*
 * Hands KLINSTAL to machine_main, whose result becomes the exit status.
 */
#include "programs/klinstal/klinstal.h"

int main(int argc, char** argv) { return vorentis::machine_main(argc, argv, vorentis::KLINSTAL); }
