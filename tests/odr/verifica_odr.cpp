// The program that links every library for the type-clash check; see
// CMakeLists.txt beside it.
int main() { return 0; }
