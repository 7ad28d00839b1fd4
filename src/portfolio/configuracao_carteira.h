#pragma once
// What the configuration tab reads and writes: the brokers with their fees,
// the chosen portfolio's deposits and withdrawals, and the exchange-fee and
// income-tax options shared by every portfolio. Typed numbers are read in
// the Brazilian form; a broker fee or an amount is stored times 100 with
// halves away from zero, an option times its factor with halves to even.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "portfolio/recalculo_operacao.h"

namespace qv {

class BancoDados;

struct CorretoraCadastrada {
  std::string nome;
  int64_t real = 0;  // fixed fee, hundredths of a real
  int64_t perc = 0;  // hundredths of a percent
  bool ativa = false;
};
// Every broker in reading order of its name.
std::vector<CorretoraCadastrada> LeCorretorasCadastradas(BancoDados& banco);

struct LancamentoCadastrado {
  std::string data;  // yyyymmdd
  int64_t valor = 0;  // hundredths of a real
};
// The portfolio's deposits (aplic) or withdrawals, newest first. False when
// a stored amount is not a number (the list holds what came before it).
bool LeLancamentos(BancoDados& banco, int64_t carteira, bool aplic, std::vector<LancamentoCadastrado>& lista);

// The options row (the first one); the two option fees that hold no number
// get their defaults, stored in every row. No value without a row.
std::optional<TaxasCarteira> CarregaOpcoesCarteira(BancoDados& banco);

// Saves a broker by name (names meet without regard to case or accents):
// updated and active again when listed, else added. A fee box that is not
// a number counts 0. False when nothing could be written.
bool SalvaCorretora(BancoDados& banco, const std::string& nome, const std::string& real, const std::string& perc);

enum class FimLancamento { Gravado, JaExiste, ValorInvalido, Falhou };
// Inserts a deposit or withdrawal; one of the same kind on that date is
// replaced only with `substitui` (else JaExiste, nothing written).
FimLancamento GravaLancamento(BancoDados& banco, int64_t carteira, const std::string& data, bool aplic,
                              const std::string& valor, bool substitui);
bool RemoveLancamento(BancoDados& banco, int64_t carteira, const std::string& data, bool aplic);

// The seven option boxes in the order EmolDT, EmolN, EmolDTopc, EmolNopc,
// IRDT, IRN, LimiteIR; a box that is not a number leaves its column as it
// is. One transaction: true once it is stored.
bool SalvaOpcoesCarteira(BancoDados& banco, const std::array<std::string, 7>& caixas);

enum class FimStatus { Feito, EmUso, UnicaAtiva, Falhou };
// Activates the broker, or (inativar) deletes its row: refused while an open
// operation of any portfolio names it, or while it is the only active one.
FimStatus AlteraStatusCorretora(BancoDados& banco, const std::string& nome, bool inativar);

// Empties the portfolio: its deposits, withdrawals and operations, in one
// transaction; its name, the brokers and the options stay.
bool ZeraCarteira(BancoDados& banco, int64_t carteira);

// One option box left: the value typed, stored at its scale (halves away
// from zero) in every row of tblOpcoes, as the box then shows it and as the
// rates hold it. No value when the text is not a number (nothing stored).
struct OpcaoGravada {
  std::string texto;
  int64_t valor = 0;
  bool gravada = false;  // false without a row, or when the write failed
};
std::optional<OpcaoGravada> GravaOpcaoCarteira(BancoDados& banco, int indice, const std::string& texto);
// The rate of box `indice` in TaxasCarteira.
int64_t& TaxaDaOpcao(TaxasCarteira& t, int indice);

// The factor and decimals of each option box, in that order.
inline constexpr std::array<int64_t, 7> kFatoresOpcoes = {10000, 10000, 10000, 10000, 100, 100, 1};
inline constexpr std::array<int, 7> kCasasOpcoes = {4, 4, 4, 4, 2, 2, 0};
inline constexpr std::array<const char*, 7> kColunasOpcoes = {"EmolDT", "EmolN", "EmolDTopc", "EmolNopc",
                                                              "IRDT",   "IRN",   "LimiteIR"};
// A stored option value as its box shows it.
std::string TextoOpcao(int indice, int64_t valor);
// The stored values of TaxasCarteira in the box order.
std::array<int64_t, 7> ValoresOpcoes(const TaxasCarteira& t);

}  // namespace qv
