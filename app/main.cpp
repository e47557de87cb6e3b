#include "app/Program.h"

int main(int argc, char** argv) { return zorvel::RunProgram(argc, argv); }
