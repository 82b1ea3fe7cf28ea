// A tool written with the library's oldest names alone: TJGdata, its
// reader, its entity lists, S_Init, S_Comment, S_Circle, S_Line, FloatStr
// and SaveTempFile. It reads the exchange file named by its parameter and
// answers with a comment giving the number of circles, then each circle
// twice as large and each line reversed.
#include <JwwGaibu.h>
#include <MyFunc.h>

#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  // The test names the file in ASCII.
  const std::u16string file(argv[1], argv[1] + std::strlen(argv[1]));
  TJGdata jg;
  if (!jg.OpenTempFile(file)) return 1;
  jg.S_Init();
  jg.S_Comment(u"circles " + FloatStr(jg.EntCircN));
  for (int32_t i = 0; i < jg.EntCircN; ++i) {
    const TJwwEntCircle& c = jg.EntCirc[i];
    jg.S_Circle(c.cx, c.cy, 2 * c.cr);
  }
  for (int32_t i = 0; i < jg.EntLineN; ++i) {
    const TJwwEntLine& l = jg.EntLine[i];
    jg.S_Line(l.x2, l.y2, l.x1, l.y1);
  }
  return jg.SaveTempFile(file) ? 0 : 1;
}
