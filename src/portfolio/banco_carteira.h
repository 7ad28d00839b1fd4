#pragma once
// The portfolio database borcart.mdb: its schema and upgrade, and every
// write the portfolio window makes to tblCart, each with its values bound
// and every multi-row change in one transaction, so a failure leaves the
// portfolio as it was before the change.
//
// Amounts are whole-number texts at the scales of dinheiro_carteira.h;
// flags are 1 / 0 (older files may hold other true values: ValorVerdadeiro).
#include "platform/banco_dados.h"
#include "portfolio/recalculo_operacao.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ProgramaDoBanco;


// tblCart's columns in the order of the operations grids (index = column).
inline constexpr std::array<const char*, 20> kColunasCart = {
    "AN",     "Vendido", "Corret", "Ativo",  "Data1",  "Hora1",  "Qtde1", "Preco1", "Total1", "Data2",
    "Hora2",  "Qtde2",   "Preco2", "Total2", "Ajuste", "Custo",  "Result", "Rentab", "Oper",  "IR"};

// The columns of an open row's mark-to-market: the valuation writes its
// exit leg and derived values here, never over what the user typed.
inline constexpr std::array<const char*, 9> kColunasMercado = {
    "MercData2", "MercHora2", "MercPreco2", "MercTotal2", "MercCusto",
    "MercResult", "MercRentab", "MercOper", "MercIR"};

// A Yes/No column: a number other than 0, or the text of a true value.
bool ValorVerdadeiro(const Valor& v);

// Names (brokers, portfolios) compare ignoring case, accented letters too.
bool NomesIguais(std::string_view a, std::string_view b);

// The upgrade of a file as found: the five tables and every column this
// system reads (a table or column already there is left alone), old rows
// put in portfolio 0, the row 0 "Padrão" when tblCarteira is empty, the
// key (Carteira, AN). Runs every time the window opens; a second run
// changes nothing.
void AtualizaEsquemaCarteira(BancoDados& banco);

// Opens ConexaoCart (ConCart). A file that is there but is not a database
// is moved aside, never deleted, the user is told where it was kept, and a
// new one is obtained and opened. True when the connection is open.
bool AbreBancoCarteira(ProgramaDoBanco& programa);

// The shared portfolio connection, opened first when another routine of the
// process (a chart's portfolio marks, a restore) left it closed.
BancoDados& CarteiraAberta(ProgramaDoBanco& programa);

// The window's upgrade: the connection closed and opened again, then the
// schema upgrade on it. The connection stays open.
void AtualizaEstruturaCarteira(ProgramaDoBanco& programa);

// ---- tblCart rows ----
//
// AN is only a row's position in its portfolio: a removal or a split in
// any process that holds the file renumbers the rows after it. What names
// an operation is its key, `Chave`: a random number given when the row is
// inserted (and by the upgrade to rows that lack one), which no
// renumbering changes and no other row holds. A window that read a row
// writes it by its key, so its edit lands on that operation whatever
// another process removed meanwhile, or on nothing when the operation
// itself is gone.

// A row as a window read it: its portfolio, its position then, and its key
// (none for a row read before it had one: then it is found by position).
struct RefOperacao {
  int carteira = 0;
  int64_t an = 0;
  std::optional<int64_t> chave;
};
// The reference of a row read from tblCart.
RefOperacao RefDaLinha(const Linha& linha);

// Gives every row without a key its own.
bool DaChavesAsOperacoes(BancoDados& banco);

// One column of a row; false when the statement failed or no row matched.
bool GravaCampoOperacao(BancoDados& banco, int carteira, int64_t an, std::string_view coluna, const Valor& valor);
bool GravaCampoOperacao(BancoDados& banco, const RefOperacao& ref, std::string_view coluna, const Valor& valor);
// Several columns of a row in one statement.
bool GravaCamposOperacao(BancoDados& banco, int carteira, int64_t an, const Campos& campos);
bool GravaCamposOperacao(BancoDados& banco, const RefOperacao& ref, const Campos& campos);

// A new row with one column set: AN = the highest AN of the whole table
// plus 1, in the given portfolio, with a key of its own, in one statement.
// The new AN, or none.
std::optional<int64_t> InsereOperacao(BancoDados& banco, int carteira, std::string_view coluna, const Valor& valor);
// The same, giving the new row's reference.
std::optional<RefOperacao> InsereOperacaoRef(BancoDados& banco, int carteira, std::string_view coluna,
                                             const Valor& valor);

// The split of row n: its own columns written, the rows after it moved up
// by one and the new row n + 1 inserted with `nova`, all or nothing. By
// reference, n is the row's position at the moment of the split.
bool DivideOperacao(BancoDados& banco, int carteira, int64_t an, const Campos& fechada, const Campos& nova);
bool DivideOperacao(BancoDados& banco, const RefOperacao& ref, const Campos& fechada, const Campos& nova);

// The mark-to-market columns of several rows, all or nothing (a row no
// longer there is passed over).
bool GravaMarcasMercado(BancoDados& banco, int carteira, const std::vector<std::pair<int64_t, Campos>>& marcas);
bool GravaMarcasMercado(BancoDados& banco, const std::vector<std::pair<RefOperacao, Campos>>& marcas);

// Deletes row n and moves the rows after it down by one, all or nothing;
// by reference, false when the operation is no longer there.
bool RemoveOperacao(BancoDados& banco, int carteira, int64_t an);
bool RemoveOperacao(BancoDados& banco, const RefOperacao& ref);

// One row (every column), or none.
std::optional<Linha> LeOperacao(BancoDados& banco, int carteira, int64_t an);
std::optional<Linha> LeOperacao(BancoDados& banco, const RefOperacao& ref);

// ---- grid order ----

// True for one of the 40 sort expressions of the grids' headers
// ("AN Asc", "(1*Qtde1) Desc", "Vendido Desc"...).
bool ChaveOrdemValida(std::string_view chave);
// The two expressions of a grid column (first click, second click).
std::pair<std::string, std::string> ChavesDaColuna(int coluna);

// Every row of the portfolio ordered by the keys (an invalid key counts as
// empty; keys after an empty one are not used; none: "AN Asc").
Resultado LeOperacoesOrdenadas(BancoDados& banco, int carteira, const std::array<std::string, 3>& chaves);

// ---- brokers ----

struct CorretagemCarteira {
  int64_t real = 0;  // CorretReal: fixed brokerage per order, hundredths of a real
  int64_t perc = 0;  // CorretPerc: hundredths of a percent of the order value
};
// The first broker whose name equals `nome`; none when there is no such row.
std::optional<CorretagemCarteira> LeCorretagem(BancoDados& banco, std::string_view nome);
// Names of the active brokers, ascending.
std::vector<std::string> CorretorasAtivas(BancoDados& banco);

// ---- cost and tax settings ----

// The first tblOpcoes row as stored (option fees that hold no number give
// their defaults 450 and 1350); none when the table has no row.
std::optional<TaxasCarteira> LeTaxasCarteira(BancoDados& banco);

// ---- the symbol table of the main database ----

struct PapelCarteira {
  bool lido = false;                     // tblPapel could be read at all
  std::optional<std::string> descricao;  // none: the symbol has no row
  bool cotadoPorMil = false;             // Cotacao 1000
};
// The symbol's row, read through a connection of its own on borvel.mdb.
PapelCarteira LePapelCarteira(std::string_view simbolo);

}  // namespace qv
