#pragma once
// Portfolio marks of a daily chart: a purchase mark on each bar whose day
// opened an operation in the chart's symbol, a sale mark on each bar whose
// day closed one (tblCart of the portfolio database: Ativo, Data1, Data2,
// Fechado). The symbol is the ticker text as shown, so a chart in dollars
// ("PETR4$") matches no operation of PETR4.
#include "chart/carga/marcas_carga.h"

#include <cstdint>
#include <set>
#include <string>

namespace qv {

class ProgramaDoBanco;

struct OperacoesCarteira {
  bool ok = false;             // the portfolio could be read
  std::set<int32_t> compras;   // Data1 of every operation
  std::set<int32_t> vendas;    // Data2 of the closed ones
};

// One read of the symbol's operations through the shared portfolio
// connection (ConCart ... FechaCart); `banco` obtains a missing portfolio.
OperacoesCarteira LeOperacoesCarteira(ProgramaDoBanco& banco, const std::string& ativo);

// Sets both marks of every bar from `desde` to n from the operations (a bar
// may carry both; marks not due are cleared).
void MarcaOperacoes(SerieBarras& serie, const OperacoesCarteira& operacoes, int desde = 1);

// The marks a chart window's daily load asks for.
class MarcasDaCarteira : public MarcasCarteiraCarga {
 public:
  explicit MarcasDaCarteira(ProgramaDoBanco& banco) : banco_(banco) {}
  void Marca(SerieBarras& serie, const std::string& ativo) const override;

 private:
  ProgramaDoBanco& banco_;
};

}  // namespace qv
