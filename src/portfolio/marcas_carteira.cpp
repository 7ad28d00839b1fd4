/*
 * Reads one symbol's operations from tblCart and turns their days into the purchase and sale marks
 * of the daily bars. A failed read leaves both sets empty, so Marca then clears the marks.
 */
#include "portfolio/marcas_carteira.h"

#include "common/conversoes.h"
#include "data/con_db.h"
#include "portfolio/banco_carteira.h"

namespace qv {

OperacoesCarteira LeOperacoesCarteira(ProgramaDoBanco& banco, const std::string& ativo) {
  OperacoesCarteira o;
  if (!ConCart(banco)) {
    FechaCart();
    return o;
  }
  const Resultado r =
      ConexaoCart().Consulta("SELECT Data1, Data2, Fechado FROM tblCart WHERE Ativo = ?", {ativo});
  // The rows in r are read after the connection is let go.
  FechaCart();
  if (!r.ok) return o;
  o.ok = true;
  for (const auto& l : r) {
    if (const auto d1 = LeDiaAMD(l.Texto("Data1"))) o.compras.insert(*d1);
    if (ValorVerdadeiro(l["Fechado"]))
      if (const auto d2 = LeDiaAMD(l.Texto("Data2"))) o.vendas.insert(*d2);
  }
  return o;
}

void MarcaOperacoes(SerieBarras& serie, const OperacoesCarteira& operacoes, int desde) {
  // Bars count from 1, so a lower start is raised to it.
  for (int k = std::max(desde, 1); k <= serie.n(); ++k)
    serie.DefineMarcas(k, operacoes.compras.contains(serie.Dia(k)), operacoes.vendas.contains(serie.Dia(k)));
}

void MarcasDaCarteira::Marca(SerieBarras& serie, const std::string& ativo) const {
  MarcaOperacoes(serie, LeOperacoesCarteira(banco_, ativo));
}

}  // namespace qv
