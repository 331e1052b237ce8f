// Entry of the wall program.
int main() { return 0; }
