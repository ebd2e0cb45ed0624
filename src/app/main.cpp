/*
 * Hands the arguments to the app; its result becomes the exit code.
 */
#include "app/App.h"

int main(int argc, char** argv) { return sniper::app::Main(argc, argv); }
