// Placeholder entry point of the skeleton; the application shell replaces it.
int main() { return 0; }
