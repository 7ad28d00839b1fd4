#pragma once
// The study definition text of a custom study and its `.esp` file.
//
// The text is a run of "@"-delimited items in a fixed order: the pane
// (@Graf@), the variable defaults (@Var1@..@Var4@), up to four line
// definitions (@Linha1@..@Linha4@), the levels (@SC@ @SV@ @LZ@), the step
// switch (@ESCADA@) and up to six rule clauses. The file holds that text as
// Windows-1252 bytes in Base64 with a CR LF after every 64 characters.
//
// One reader for every caller: it gives the whole definition or refuses the
// text; no caller ever gets half a study. Besides a value without its
// closing "@", the reader refuses what the format cannot have come from:
// items out of order or repeated, unknown markers, text between items,
// control characters, a variable outside 16 bits, a rule without its four
// fields, and texts too large to be a study.
#include "customstudy/runner/execucao_estudo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The message every reader of a study shows when a file cannot be read.
inline constexpr std::string_view kErroAbrirEstudo = "Ocorreu um erro ao abrir este estudo.";

// Largest `.esp` file (and definition text) taken or written: a study of
// four lines with long code stays far below it.
inline constexpr size_t kTamanhoMaximoEsp = 1024 * 1024;

struct DefinicaoEstudo {
  std::optional<std::string> Graf;          // "P" price pane, anything else auxiliary; absent = pane 0
  std::array<int16_t, 4> Var{};             // defaults of Var1..Var4, 0 = none (not written)
  std::array<std::optional<std::string>, 4> Linha;  // line definitions, absent = line off
  std::optional<std::string> SC, SV, LZ;    // level texts as typed in the editor
  bool Escada = false;                      // @ESCADA@
  // C1 C2 V1 V2 I1 I2; C12/V12/I12 "And" (the "-E" form) or "Or" ("-OU"),
  // set only when the second clause of the group is present.
  RegrasEstudo regras;

  bool operator==(const DefinicaoEstudo& o) const;
};

struct LeituraDefinicao {
  std::optional<DefinicaoEstudo> definicao;  // set when the text was taken whole
  std::string erro;                          // where it failed otherwise (for the log, not the user)
  // How much of the text, from its start, holds whole items that read well:
  // the editor's load shows what came before a bad item.
  size_t itensLidos = 0;
};

// Takes a study definition text (UTF-8) apart. An empty text is an empty
// definition (no item at all), which is valid.
LeituraDefinicao LeDefinicaoEstudo(std::string_view texto);

// The text of a definition, items in the file's order. A clause's number is
// written as its `textoNum` (or `txtNum` when that text is empty and the
// number is not 0). A second clause without a first is written as the first
// (no connector), as the editor's rows are saved.
std::string EscreveDefinicaoEstudo(const DefinicaoEstudo& def);

// Why a definition cannot be written so that it reads back the same, in the
// user's words ("" when it can): "@" in any value, ":" in a line's code,
// "_" in a rule's operand texts.
std::string MotivoDefinicaoInvalida(const DefinicaoEstudo& def);

// A rule clause from its text "<line>_<operator>_<operand>_<number>"; no
// value when it has fewer than three "_" or a numeric number outside 16
// bits. A number that is not numeric leaves txtNum 0.
std::optional<ClausulaRegra> LeTextoRegra(std::string_view texto);
std::string EscreveTextoRegra(const ClausulaRegra& c);

// The bytes of a `.esp` file, the one way every reader takes them: no value
// when it cannot be read or holds more than kTamanhoMaximoEsp (then no more
// than that is read).
std::optional<std::string> LeBytesArquivoEsp(const std::string& caminho);

// Reads and decodes a `.esp` file: refused when it cannot be read, is larger
// than kTamanhoMaximoEsp, is not clean Base64 or does not read as a
// definition.
LeituraDefinicao LeArquivoEsp(const std::string& caminho);

// Writes the file whole (a temporary file renamed over the old one). False,
// with any old file untouched, when the definition cannot be written
// faithfully (MotivoDefinicaoInvalida) or the write failed.
bool GravaArquivoEsp(const std::string& caminho, const DefinicaoEstudo& def);

// The `.esp` file's content (Base64 text) of a definition, and the
// definition of a file's content.
std::string ConteudoArquivoEsp(const DefinicaoEstudo& def);
LeituraDefinicao LeConteudoArquivoEsp(std::string_view conteudo);

// The name the editor saves a typed name under: each of the ten characters
// / \ : * ? " ' < > | becomes "_" («a/b:c?» is saved as «a_b_c_»). What
// remains must still pass CaminhoEstudoPers («..» does not).
std::string NomeEstudoGravado(std::string_view digitado);

// <program folder>/Arquivos/Layout/<nome>.esp, or nothing when the name could
// lead anywhere else (NomeEstudoValido).
std::optional<std::string> CaminhoEstudoPers(std::string_view nome);

}  // namespace qv
