#include "posicao_vx.h"

#include <array>
#include <cmath>

#include "robos/texto_vx.h"

namespace qv::teste {

void PosicionaVX(DiaVX& d, int i, const std::string& nome, const std::string& qtde, const RoteiroVX& roteiro) {
  d.Robo(i, "WIN", qtde, nome, "10", "B");
  d.Roteiro(i, roteiro);
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125437", "20261215", "0935"));
  d.Tique(2);
}

void CompraSinalVX(DiaVX& d, const std::string& preco, const std::string& hhmm) {
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125437", "20261215", "0935") + "#" +
          DiaVX::Item(1, 'C', preco, "20261215", hhmm));
}

namespace {
double Reais(const std::string& caption) { return NumVX(TrocaVX(caption, "R$ ", "")).value_or(0); }
}  // namespace

std::string TotaisVX(const DiaVX& d) {
  double robos = 0;
  int n = 0;
  std::array<double, kGruposVX> grupos{};
  for (const LinhaRoboVX& r : d.e.robos)
    if (r.emUso) {
      robos += Reais(r.lFinanc);
      ++n;
      if (r.l2N.size() == 1 && r.l2N[0] >= 'A' && r.l2N[0] < 'A' + kGruposVX) grupos[r.l2N[0] - 'A'] += Reais(r.lFinanc);
    }
  double variantes = 0;
  for (int k = 1; k <= kVariantesVX; ++k) variantes += Reais(d.e.variantes[k].lvxFinanc);
  const double contratos = Reais(d.e.win.Financ) + Reais(d.e.ind.Financ);
  // The captions are whole reais: each robot's rounding may move a total
  // by half a real.
  const double folga = 0.5 * n + 1e-9;
  std::string diferencas;
  if (std::abs(robos - d.e.TotalRobos) > 1e-9) diferencas += " global " + TextoVX(d.e.TotalRobos);
  if (std::abs(robos - contratos) > folga) diferencas += " contratos " + TextoVX(contratos);
  if (std::abs(robos - variantes) > folga) diferencas += " variantes " + TextoVX(variantes);
  for (int g = 0; g < kGruposVX; ++g)
    if (std::abs(grupos[g] - d.e.TotalGrupo[g]) > 1e-9)
      diferencas += " grupo " + std::string(1, static_cast<char>('A' + g)) + " " + TextoVX(d.e.TotalGrupo[g]);
  return diferencas.empty() ? "" : "robôs " + TextoVX(robos) + ":" + diferencas;
}

std::string SaldoVX(DiaVX& d) {
  std::array<double, kRobosVX> vendido{}, comprado{};
  for (const OrdemRecebidaVX& o : d.ordens) {
    const std::string status = d.config.Le("GetExecStatus", o.numero, "Status");
    const double exec = NumVX(d.config.Le("GetExecQt", o.numero, status)).value_or(0);
    (o.compra ? comprado : vendido)[o.linha] += exec;
  }
  std::string diferencas;
  for (int i = 0; i < kRobosVX; ++i)
    if (vendido[i] != comprado[i])
      diferencas += " robô " + std::to_string(i) + ": vendidos " + TextoVX(vendido[i]) + ", comprados " +
                    TextoVX(comprado[i]);
  return diferencas;
}

std::vector<ComandoRoteadorVX> AlteracoesVX(const DiaVX& d) {
  std::vector<ComandoRoteadorVX> a;
  for (const ComandoRoteadorVX& c : d.comandos)
    if (c.texto.starts_with("A ")) a.push_back(c);
  return a;
}

const ArquivoVX* ArquivoComVX(const DiaVX& d, const std::string& trecho) {
  for (auto a = d.arquivos.rbegin(); a != d.arquivos.rend(); ++a)
    if (a->caminho.find(trecho) != std::string::npos) return &*a;
  return nullptr;
}

}  // namespace qv::teste
