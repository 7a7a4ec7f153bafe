#include "shell/startup.h"

int main() { return velda::run_velda(); }
