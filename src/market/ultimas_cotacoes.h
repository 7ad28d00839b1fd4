#pragma once
// The last-quotes table (frmCotUlt) without its window: the kinds offered,
// the request for a date and kind, the reader of the service's reply, the
// rows with their sort keys, the sorting and the spreadsheet export.
//
// A reply is a run of records each ended by "#", fields separated by "_":
// symbol, description, open, high, low, close (hundredths), trades, volume
// in shares, volume in currency (hundredths) and the variation in
// hundredths of a percentage point. A reply of eight digits names the date
// to show instead; anything else is no quotes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ExcelFile;

inline constexpr size_t kMaxLinhasUltimas = 100000;

// One row: the ten shown columns as texts (the Brazilian number forms) and
// the eight hidden sort keys (columns 12 to 19).
struct LinhaUltimas {
  std::string ativo, descricao, abertura, maxima, minima, fechamento, variacao, negocios, volQtde, volReais;
  std::array<std::string, 8> chaves;
  // Column 1 to 19 as the table store holds it (11 is the empty candle).
  const std::string& Coluna(int c) const;
};

struct RespostaUltimas {
  enum class Tipo { Registros, DataSubstituta, SemCotacoes };
  Tipo tipo = Tipo::SemCotacoes;
  std::vector<LinhaUltimas> linhas;  // the rows read before a bad record, too
  std::string dataSubstituta;        // yyyymmdd
  // Offset of the first record that does not read (a field that is no
  // number, a symbol seen before); the rows before it stand.
  std::optional<size_t> erro;
};

RespostaUltimas LeRespostaUltimas(std::string_view resposta);

// The record of a row, as the service writes it (for round trips).
std::string RegistroUltimas(const std::string& ativo, const std::string& descricao, int64_t abertura,
                            int64_t maxima, int64_t minima, int64_t fechamento, int64_t negocios, int64_t volQtde,
                            int64_t volReais, int64_t variacao);

// The kind word W of an entry of the kind list.
std::string PalavraDoTipo(const std::string& entrada);

// `site` + "/cotacoes/f9.asp?D=yyyymmdd&W=word", the word percent-encoded.
std::string UrlUltimas(const std::string& site, const std::string& amd, const std::string& entrada);

// The kind a description names in its closing parentheses ("PETROBRAS PN
// (LOTE PADRAO)" gives "LOTE PADRAO"); nullopt when it holds no "(". The
// finder also mends the misspelt "LEINAO".
std::optional<std::string> TipoDaDescricao(std::string_view descricao, bool corrigeLeilao);

// The kind list: "Todos", the index names of borvel.ind's INDICES (those
// beginning with "BMF" left out), then the distinct kinds of the
// descriptions in ascending order, "LOTE PADRAO" as "Ações".
std::vector<std::string> TiposUltimas(const std::vector<std::string>& descricoes, std::string_view indices);

// The names of a run of items each followed by "@" (a name without its "@"
// does not count).
std::vector<std::string> ItensArroba(std::string_view texto);

// "Fech. X Fech. anterior: dd/mm/yyyy X dd/mm/yyyy" (the day before).
std::string LinhaComparacaoUltimas(int ano, int mes, int dia);

// The sort column of a header column clicked (1 to 10); 0 for "Candle".
int ColunaOrdem(int coluna);

// Sorts by the texts of column s (stable), ascending or descending.
void OrdenaUltimas(std::vector<LinhaUltimas>& linhas, int s, bool descendente);

// The variation as the table writes it: "0,0 %" for an empty or zero one,
// "+2,6 %" for a rise, "-1,5 %" for a fall (the export leaves the "+" out).
std::string TextoVariacao(const std::string& variacao, bool comSinal);
// -1 fall, 0 none, 1 rise.
int SinalVariacao(const std::string& variacao);

// Writes the spreadsheet: caption, comparison line, header and rows in
// their current order. 0 on success, else the first error number.
int32_t ExportaUltimas(ExcelFile& xls, const std::string& arquivo, const std::string& titulo,
                       const std::string& linhaComparacao, const std::vector<LinhaUltimas>& linhas);

// ---- the grid on the drawing surface: x 0 to 103, y 0 to 101 ----

// Right edge of grid column c (0 to 11) in column units; x = units * 100 / 11.
double BordaColuna(int c);
// Rows that fit a surface of that height: one per 375 twips, rounded down.
int LinhasVisiveisDe(double alturaTwips);
// The upper wick, body and lower wick of a row's candle as spans below the
// row's top (0 to h), and its colour: green when the close is not below the
// open.
struct CandleLinha {
  double topoPavio, topoCorpo, baseCorpo, basePavio;
  bool verde;
};
CandleLinha CandleUltimas(double abertura, double fechamento, double maxima, double minima, double h);
// The table store's row that a release at y (0 to 100) picks: display row
// rounded up, plus the rows scrolled away. Rows count from 1.
int LinhaDoClique(double y, int linhasVisiveis, int rolagem);

}  // namespace qv
