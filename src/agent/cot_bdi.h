#pragma once
// The daily quote file cot.bdi: Windows-1252 text, one record per line,
// lines closed by CR LF, fields separated by "¦" (byte 0xA6).
//
//   symbol: ticker¦description¦date¦open¦close¦high¦low¦quantity¦trades¦money¦expiry
//   index:  the same up to money, no expiry; its description (unscrambled)
//           ends with "(INDICE)"
//   dollar: DOLAR¦date¦rate
//
// The description and the dollar rate come scrambled and are handed back
// unscrambled; the prices and volumes stay as the file holds them (the
// database keeps them scrambled). The reader is bounded: a line longer than
// kMaxLinhaCotBdi, a field of the wrong shape or a missing field makes that
// line a defect (its number and the first bad byte), never the end of the
// file.
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

inline constexpr char kSeparadorCotBdi = '\xA6';
inline constexpr size_t kMaxLinhaCotBdi = 2048;
inline constexpr size_t kMaxCampoCotBdi = 64;
inline constexpr size_t kMaxArquivoCotBdi = 256u << 20;

enum class TipoLinhaCotBdi { Papel, Indice, Dolar };

struct LinhaCotBdi {
  TipoLinhaCotBdi tipo = TipoLinhaCotBdi::Papel;
  std::string papel, descricao, data, abert, fech, max, min, vol, neg, reais, venc;
  std::string valorDolar;  // dollar lines: the rate, unscrambled
};

struct DefeitoCotBdi {
  size_t linha = 0;   // 1-based
  size_t coluna = 0;  // 1-based byte of the line where it first goes wrong
  std::string motivo;
};

// One line without its line end. True and `saida` filled for a record;
// false and `defeito.coluna`/`motivo` set otherwise.
bool LeLinhaCotBdi(std::string_view linha, LinhaCotBdi& saida, DefeitoCotBdi& defeito);

// The line (without its line end) that reads back as `linha`: the
// description and the dollar rate scrambled, an index without expiry.
std::string EscreveLinhaCotBdi(const LinhaCotBdi& linha);

class LeitorCotBdi {
 public:
  enum class Passo { Registro, Defeito, Fim };
  explicit LeitorCotBdi(std::string_view conteudo) : resto_(conteudo) {}
  // The next record or defect; empty lines are passed over.
  Passo Proximo(LinhaCotBdi& linha, DefeitoCotBdi& defeito);

 private:
  std::string_view resto_;
  size_t numero_ = 0;
};

}  // namespace qv
