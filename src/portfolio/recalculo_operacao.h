#pragma once
// The recomputation of one operation at each commit of its row: totals with
// the contract multipliers, brokerage and exchange fees by product class,
// the day-trade or normal type, result, return and income tax. Plain
// integers at the stored scales (dinheiro_carteira.h), each rounding done
// once where the rule names it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The exchange-fee and income-tax settings of all portfolios, as stored in
// tblOpcoes: fees in ten-thousandths of a percent, tax rates in hundredths
// of a percent, the monthly exemption limit in whole reais.
struct TaxasCarteira {
  int64_t TaxaEmolDT = 0;
  int64_t TaxaEmolN = 0;
  int64_t TaxaEmolDTopc = 0;
  int64_t TaxaEmolNopc = 0;
  int64_t AliquotaIRDT = 0;
  int64_t AliquotaIRN = 0;
  int64_t LimiteIsencaoIR = 0;
};

// The option fees taken while tblOpcoes holds no number for them (also
// while it has no row yet, as in a new file).
inline constexpr int64_t kEmolDTopcPadrao = 450;
inline constexpr int64_t kEmolNopcPadrao = 1350;

enum class ClasseProduto { Acao, MiniFuturo, Futuro, Outro };

// By the symbol's tblPapel description (none: the symbol has no row), the
// first rule that holds; exact, case-sensitive comparisons.
ClasseProduto ClassificaProduto(const std::optional<std::string>& descricao, std::string_view simbolo);

// The contract multiplier of a total as a fraction.
struct FracaoCarteira {
  int64_t num = 1, den = 1;
};
FracaoCarteira MultiplicadorContrato(ClasseProduto classe, std::string_view simbolo);

inline constexpr const char* kOperNormal = "Normal";
inline constexpr const char* kOperDayTrade = "Day-Trade";

struct EntradaRecalculo {
  bool comprado = true;  // "Tipo" reads "Comprado"
  std::string simbolo;
  ClasseProduto classe = ClasseProduto::Acao;
  bool cotadoPorMil = false;
  // Quantities and prices as the cells show them (prices at 10000); none
  // when the cell does not read as a number.
  std::optional<int64_t> qtde1, preco1, qtde2, preco2;
  // "Data 1" and "Data 2" as rewritten (dd/mm/yyyy), compared as texts.
  std::string data1, data2;
  // What the row holds before this commit (stored amounts at 10000).
  std::optional<int64_t> total1Guardado, total2Guardado, ajusteGuardado, rentabGuardado;
  // The broker's row; none when the name has no row (brokerage 0).
  int64_t corretReal = 0, corretPerc = 0;
  TaxasCarteira taxas;
  int casas = 2;  // CasasDecimais
};

enum class FimRecalculo {
  SemSaida,      // the exit is not numeric: stops after the totals, no closing
  SemTotal1,     // "Total 1" stays empty: no cost, no closing
  Completo,      // every value computed: the closing step follows
};

struct ResultadoRecalculo {
  FimRecalculo fim = FimRecalculo::SemSaida;
  // Stored amounts at 10000; a total none when its leg was not numeric (the
  // stored value then stays as it was).
  std::optional<int64_t> total1, total2;
  std::string oper;
  int64_t custo = 0;    // at 10000, rounded once from the exact cost
  int64_t custoMostrado = 0;  // at 10000, the exact cost rounded once to `casas` decimals
  int64_t ajuste = 0;   // 0 when the row had none
  bool ajusteNovo = false;
  int64_t result = 0;
  std::optional<int64_t> rentab;  // hundredths of a percent; none on a zero base
  int64_t ir = 0;
};

// A leg's total as shown and stored: Q x p x m (or Q x p / 1000), rounded to
// `casas` decimals, at 10000.
int64_t TotalDaPerna(int64_t qtde, int64_t preco, ClasseProduto classe, bool cotadoPorMil, std::string_view simbolo,
                     int casas);

// The cost of an operation at 10000 from the two totals at 10000.
int64_t CustoOperacao(ClasseProduto classe, bool dayTrade, int64_t total1, int64_t total2, int64_t qtde2,
                      int64_t corretReal, int64_t corretPerc, const TaxasCarteira& taxas);

ResultadoRecalculo RecalculaOperacao(const EntradaRecalculo& e);

}  // namespace qv
