#pragma once
// The alarm check of the legends: a price alarm of a symbol (settings
// section AlarmePreco, keys "<symbol>-...") or an alarm on a study line
// (section named by the line: "Média Móvel Simples 1" ...) is tested
// against the newest price at every paint whose legends are written. It
// sounds once when its condition becomes true, keeps a fired flag
// ("Disparo") in the settings store shared by every chart window, re-arms
// when the condition no longer holds, and writes its part of the legend.
#include "chart/pintura/contexto_pintura.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// VerificaAlarme. chave: the symbol (price alarm) or the study's line name;
// nivel: the alarm price read from "<symbol>-Preco", or the study's current
// value; preco: the newest close (the newest volume for the volume
// average). A side that is not a number tests nothing. legenda: the legend
// text ("Alarme " for a price alarm, the study's legend line otherwise);
// empty writes nothing. linha: the legend line s, counted down from y 110.
// In a paint that sends no outward action (searches) nothing is tested:
// the shared flag is left to the chart windows on screen.
void VerificaAlarme(ContextoPintura& c, std::string_view chave, std::optional<double> nivel,
                    std::optional<double> preco, std::string_view legenda, int linha);

// The operator of an operator item ("> (Maior)" gives ">"): its first two
// characters without blanks.
std::string OperadorAlarme(std::string_view item);

// Whether price OP level holds; no value for an operator that is none of
// ">", ">=", "=", "<=", "<".
std::optional<bool> CondicaoAlarme(std::string_view operador, double preco, double nivel);

// The alarm legend's bell, drawn in the pen colour with its top-left corner
// at (x, y), one glyph or two side by side (fired).
void DesenhaSinoAlarme(Canvas& canvas, double x, double y, bool disparado);

}  // namespace qv
