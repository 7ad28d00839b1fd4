#pragma once
// The strategy package (".mlp") as the package opening reads it: one text
// holding the chart layout, thirteen data sections, the filters, the
// history and, optionally, the original settings, each between its opening
// and closing tag. A package is taken whole or refused at the first tag
// that is missing or not closed; nothing is taken from a refused one.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr int kSecoesMLP = 13;

struct PacoteMLP {
  std::string layout;                    // the layout file's text, unchanged
  std::array<std::string, kSecoesMLP> secoes;  // 0, 2 and 3 decoded, the others as stored
  std::string filtros, orig, hist;       // decoded; orig empty when absent
  bool temOrig = false;
  bool operator==(const PacoteMLP&) const = default;
};

struct LeituraPacoteMLP {
  std::optional<PacoteMLP> pacote;
  std::string tag;      // the first tag at fault ("[DADOS.07]", "[/HIST]")
  size_t posicao = 0;   // where it was looked for from
};

// The opening tag at its first occurrence, its closing tag from there on;
// Base64 sections decoded as the package opening decodes them, with every
// NUL removed.
LeituraPacoteMLP LePacoteMLP(std::string_view texto);

// Where a refused package is at fault, for the refusal's message: the
// tag that is missing, or the closing tag missing after its opening tag and
// the character (counted from 1 in the file) where that tag stands. Empty
// for a package that was read.
std::string OndeFalhouPacoteMLP(const LeituraPacoteMLP& l, std::string_view texto);

// The package's text (the Base64 sections encoded): what LePacoteMLP reads
// back as the same package.
std::string EscrevePacoteMLP(const PacoteMLP& p);

// Section 0: the symbol before the first "|" and the date after it up to
// the first blank. A dotted futures form (yy.L.RRR) becomes the contract
// code (RRRLyy). No value without "|".
struct InicioPacoteMLP {
  std::string simbolo;
  std::string data;  // dd/mm/yy as stored
};
std::optional<InicioPacoteMLP> InicioDoPacote(const std::string& secao0);

// The day after the package's last trade date (dd/mm/yy, years 20yy), as
// yyyymmdd; no value for a date that does not read.
std::optional<std::string> DiaSeguinteDoPacote(const std::string& data);

}  // namespace qv
