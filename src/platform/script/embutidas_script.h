#pragma once
// The built-in functions and constants the scripts may call. The parser marks
// each name with its built-in id; the interpreter runs them.
#include <cstdint>
#include <string_view>

namespace qv {

enum class EmbutidaScript : int16_t {
  // arithmetic
  Abs, Sgn, Int, Fix, Round, Sqr, Exp, Log, Atn, Sin, Cos, Tan, Rnd, Randomize,
  // conversion and inspection
  CInt, CLng, CDbl, CSng, CBool, CStr, CDate, IsNumeric, IsEmpty, IsNull, IsArray, IsDate,
  VarType, TypeName, Hex, Oct, FormatNumber,
  // text
  Len, Left, Right, Mid, InStr, InStrRev, Trim, LTrim, RTrim, UCase, LCase, Replace, Space,
  String, StrReverse, StrComp, Asc, AscW, Chr, ChrW,
  // dates
  Year, Month, Day, Hour, Minute, Second, Weekday, DateSerial, TimeSerial, DateValue,
  TimeValue, Now, Date, Time, Timer,
  // arrays
  Array, UBound, LBound, Split, Join,
  // dynamic code, objects and user interface
  Eval, Execute, ExecuteGlobal, CreateObject, GetObject, MsgBox, InputBox, Err,
  // constants
  vbCrLf, vbCr, vbLf, vbNewLine, vbTab, vbNullString, vbNullChar, vbTrue, vbFalse,
  vbBinaryCompare, vbTextCompare, vbSunday, vbMonday, vbTuesday, vbWednesday, vbThursday,
  vbFriday, vbSaturday, vbOKOnly, vbOK, vbObjectError, vbEmpty, vbNull, vbInteger, vbLong,
  vbDouble, vbDate, vbString, vbBoolean, vbArray,
  // conversion, dates, formats and arrays (continued)
  CByte, CCur, DateAdd, DateDiff, DatePart, MonthName, WeekdayName, FormatPercent,
  FormatCurrency, FormatDateTime, Filter,
  // constants (continued)
  vbSingle, vbCurrency, vbByte, vbGeneralDate, vbLongDate, vbShortDate, vbLongTime,
  vbShortTime, vbUseDefault, vbUseSystemDayOfWeek, vbFirstJan1, vbFirstFourDays,
  vbFirstFullWeek, vbUseSystem,
  Quantas
};

struct InfoEmbutidaScript {
  const char* nome;
  int8_t minimo;  // arguments
  int8_t maximo;  // -1: any number
  bool constante;
};

// The id of an upper-case name, or -1.
int16_t BuscaEmbutidaScript(std::string_view maiusculo);
const InfoEmbutidaScript& InfoEmbutida(int16_t id);

}  // namespace qv
