// Program entry of m517 (placeholder until the form lands).
int main() { return 0; }
