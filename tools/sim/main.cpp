// vexlor-sim: fights battles headless, as fast as the machine allows.
#include <cstdio>

int main() {
  std::puts("vexlor-sim: not ready yet");
  return 0;
}
