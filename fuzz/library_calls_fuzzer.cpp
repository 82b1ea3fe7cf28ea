// The exchange library as another program may use it: its public
// operations called in a sequence decoded from the input, with any values,
// texts taken from the library's own lists (so arguments alias the list an
// adder appends to), exchange lines read in between, the data released and
// re-initialised, whole re-emissions interrupted by Escape at any poll.
// Every sequence must run without a fault; the output always encodes.
#include <cstdint>
#include <string>

#include "JwwGaibu/JwwGaibu.h"
#include "fuzz_input.h"
#include "platform/Keyboard.h"
#include "tests/support/encoded_bytes.h"

namespace {

// Escape is held from the poll number the input chose on.
int g_pollsUntilEscape = -1;
// Counts down once per poll and reports the key as down for the single poll that finds 0. Starting
// from 2, the first two polls return false, the third true, and the counter then rests at -1. The
// `>= 0` test comes first so that a negative counter is neither matched nor decremented further.
bool EscapeProbe() { return g_pollsUntilEscape >= 0 && g_pollsUntilEscape-- == 0; }

// Returns the attributes by value, so the operation that receives them holds no reference into
// EntLine even when they were taken from there.
TJwwEntAttr Attr(FuzzInput& in, const TJGdata& jg) {
  // The count is tested before the modulo, which would otherwise divide by zero on an empty list.
  // Below(256) passes a whole byte through, so with 3 lines a byte of 200 picks index 2; entries
  // past the first 256 are not reached.
  if (in.Bool() && jg.EntLineN > 0) return jg.EntLine[in.Below(256) % jg.EntLineN].att;
  TJwwEntAttr a;
  a.IPNo = in.Int();
  a.LGrp = in.Int();
  a.Lay = in.Int();
  a.Col = in.Int();
  a.Ltp = in.Int();
  a.Wid = in.Int();
  a.Attr = in.Int();
  a.SCol = in.Int();
  return a;
}

// A text: new, or one the library already holds.
std::u16string_view Text(FuzzInput& in, const TJGdata& jg, std::u16string& own) {
  // The result is a view either into a record of jg or into own, so own must outlive the call that
  // uses it, and a list view lasts only as long as the record's string does.
  switch (in.Below(4)) {
    case 0:
      if (jg.EntTextN > 0) return jg.EntText[in.Below(256) % jg.EntTextN].st;
      break;
    case 1:
      if (jg.EntDimN > 0) return jg.EntDim[in.Below(256) % jg.EntDimN].txt.st;
      break;
    case 2:  // a line of the output, which the store hands out as a copy
      if (jg.t_MemN > 0) {
        own = jg.t_Mem[static_cast<size_t>(in.Below(256) % jg.t_MemN)];
        return own;
      }
      break;
    default:
      break;
  }
  // Reached for the fourth choice and also whenever the chosen list is empty, so every path yields
  // a usable text.
  own = in.Text();
  return own;
}

// Taking the array by reference fixes its length at 8, the number of override arguments the
// re-emission calls take. About half the values are -1 by the Bool draw, and Int can give -1 as
// well.
void Overrides(FuzzInput& in, int32_t (&a)[8]) {
  for (int32_t& v : a) v = in.Bool() ? -1 : in.Int();
}

// A few exchange lines, built from codes the reader knows.
std::u16string ExchangeLines(FuzzInput& in) {
  static const char16_t* const kCodes[] = {
      u"lg", u"ly",  u"lc",  u"lc10 ", u"lt", u"lw",  u"lgn", u"lyn", u"cn",   u"cn$",
      u"cc", u"z1",  u"z5",  u"pn",    u"pl", u"#",   u"msg", u"hp2 ", u"hhp3ci", u"ci ",
      u"ch ", u"cs ", u"pt ", u"BL ",  u"sl ", u"sc ", u"so ", u"hk ", u"hs", u"hzs ",
      u"bz", u"hrgb", u"file=", u"hcw"};
  std::u16string text;
  for (int n = 1 + in.Below(4); n > 0; --n) {
    // Some codes end in a space and others do not, so the first text below may fuse with its code,
    // as in "lg" followed directly by digits.
    text += kCodes[in.Below(static_cast<int>(std::size(kCodes)))];
    // Appends 0 to 8 texts. A text may itself contain line breaks, so one pass of the outer loop
    // can produce several lines.
    for (int k = in.Below(9); k > 0; --k) text += in.Text() + u" ";
    text += u"\r\n";
  }
  return text;
}

// One byte picks the operation: byte 200 gives 200 % 64 = 8, S_PCol. Cases 0 to 62 are explicit
// and 63 falls to the default, so an added case needs a larger divisor. Renumbering cases or
// changing the divisor changes what stored inputs mean. own and a are declared ahead of the switch
// because a case label may not jump over an initialised variable, and so that a view into own
// lasts through the call.
void Call(FuzzInput& in, TJGdata& jg) {
  std::u16string own;
  int32_t a[8];
  switch (in.Below(64)) {
    case 0: jg.S_LGrp(in.Int()); break;
    case 1: jg.S_Lay(in.Int()); break;
    case 2: jg.S_Col(in.Int(), in.Below(2)); break;
    case 3: jg.S_Ltp(in.Int(), in.Below(2)); break;
    case 4: jg.S_Wid(in.Int()); break;
    case 5: jg.S_Mjs(in.Int(), in.Real(), in.Real(), in.Real(), in.Int(), in.Below(2)); break;
    case 6: jg.S_Mbs(in.Int()); break;
    case 7: jg.S_Font(Text(in, jg, own)); break;
    case 8: jg.S_PCol(in.Int(), in.Below(2)); break;
    case 9: jg.S_SCol(in.Int()); break;
    case 10: jg.S_SColRGB(in.Int(), in.Int(), in.Int()); break;
    case 11: jg.S_Attr(in.Int()); break;
    case 12: jg.S_Attr(in.Bool(), in.Bool(), in.Bool(), in.Bool(), in.Bool()); break;
    case 13: jg.S_ColRGB(in.Int(), in.Below(2), in.Int()); break;
    case 14: jg.S_Comment(Text(in, jg, own)); break;
    case 15: jg.S_Area(); break;
    case 16: jg.S_Init(); break;
    case 17: jg.StopJwwGaibu(); break;
    case 18: jg.SendMem(Text(in, jg, own)); break;
    case 19: jg.S_Line(in.Real(), in.Real(), in.Real(), in.Real()); break;
    case 20: jg.S_PLineStart(); break;
    case 21: jg.S_PLineSet(in.Real(), in.Real(), in.Real(), in.Real()); break;
    case 22: jg.S_PLineEnd(); break;
    case 23: jg.S_PLine(); break;
    case 24: jg.S_PLineReset(); break;
    case 25: jg.S_Ten(in.Real(), in.Real()); break;
    case 26: jg.S_Mark(in.Real(), in.Real(), in.Real(), in.Real(), in.Int()); break;
    case 27: jg.S_Circle(in.Real(), in.Real(), in.Real()); break;
    case 28: jg.S_Arc(in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real()); break;
    case 29: jg.S_Text(in.Int(), in.Real(), in.Real(), in.Real(), in.Real(), Text(in, jg, own)); break;
    case 30:
      jg.S_Dim(in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(),
               in.Real(), Text(in, jg, own));
      break;
    case 31: jg.S_Solid2(in.Real(), in.Real(), in.Real(), in.Real()); break;
    case 32: jg.S_Solid3(in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real()); break;
    case 33:
      jg.S_Solid4(in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(),
                  in.Real());
      break;
    case 34:
      jg.S_SolidC(in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Int());
      break;
    case 35:
      jg.S_SolidO(in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real());
      break;
    case 36: jg.A_LGrp(in.Int()); break;
    case 37: jg.A_Lay(in.Int()); break;
    case 38: jg.A_Col(in.Int(), in.Below(2)); break;
    case 39: jg.A_Ltp(in.Int(), in.Below(2)); break;
    case 40: jg.A_Wid(in.Int()); break;
    case 41: jg.A_Mjs(in.Int(), in.Real(), in.Real(), in.Real(), in.Int(), in.Below(2)); break;
    case 42: jg.A_Font(Text(in, jg, own)); break;
    case 43: jg.A_SCol(in.Int()); break;
    case 44: jg.A_Attr(in.Int()); break;
    case 45: jg.A_Line(in.Real(), in.Real(), in.Real(), in.Real()); break;
    case 46: jg.A_Line(Attr(in, jg), in.Real(), in.Real(), in.Real(), in.Real()); break;
    case 47: jg.A_Circle(Attr(in, jg), in.Real(), in.Real(), in.Real()); break;
    case 48:
      jg.A_Arc(Attr(in, jg), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real());
      break;
    case 49: jg.A_Text(in.Int(), in.Real(), in.Real(), in.Real(), in.Real(), Text(in, jg, own)); break;
    case 50: {
      // A separate declaration makes the attributes consume their bytes before the other arguments
      // do; the order among arguments of one call is left open by the language.
      const TJwwEntAttr at = Attr(in, jg);
      jg.A_Text(at, in.Int(), in.Real(), in.Real(), in.Real(), in.Real(), Text(in, jg, own));
      break;
    }
    case 51:
      jg.A_Dim(Attr(in, jg), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(),
               in.Real(), in.Real(), Text(in, jg, own));
      break;
    case 52: jg.A_Ten(Attr(in, jg), in.Real(), in.Real()); break;
    case 53: jg.A_Mark(Attr(in, jg), in.Real(), in.Real(), in.Real(), in.Real(), in.Int()); break;
    case 54:
      jg.A_Solid4(Attr(in, jg), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(),
                  in.Real(), in.Real());
      break;
    case 55:
      jg.A_SolidD(in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Int());
      break;
    case 56:
      jg.A_SolidG(Attr(in, jg), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(), in.Real(),
                  in.Real(), in.Real());
      break;
    case 57:
      Overrides(in, a);
      // Armed just before the call so the count starts at its first poll: 0 to 3 interrupts at
      // poll 1 to 4, while -1 lets it run to the end.
      g_pollsUntilEscape = in.Bool() ? in.Below(4) : -1;
      jg.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      break;
    case 58:
      Overrides(in, a);
      g_pollsUntilEscape = in.Bool() ? in.Below(4) : -1;
      jg.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      break;
    case 59:
      Overrides(in, a);
      jg.S_EntOne(in.Int(), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      break;
    case 60: jg.ParseText(ExchangeLines(in)); break;
    case 61: jg.DataFree(); break;
    case 62: jg.DataInit(); break;
    // Encodes in mid-sequence, whatever state the calls so far have left; the result is discarded
    // because only completing matters.
    default: (void)EncodeOutput(jg); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::SetEscapeKeyProbe(EscapeProbe);
  FuzzInput in(data, size);
  // Built anew for each input, so lists and pen state do not carry over from the previous one.
  TJGdata jg;
  // Each call consumes at least its selector byte, and the cap of 200 bounds the time and the list
  // growth of a long input. An empty input makes no call, and the final encoding then sees a
  // freshly constructed object.
  for (int calls = 0; calls < 200 && !in.Empty(); ++calls) Call(in, jg);
  (void)EncodeOutput(jg);
  return 0;
}
