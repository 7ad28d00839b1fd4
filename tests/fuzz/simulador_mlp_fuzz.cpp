// Arbitrary texts as the simulator's outside inputs: the index history
// reply, an opened package's sections and filters, the trade list, the
// trade table's cells and the typed boxes; the load and a run never read
// past a text and leave every table row whole.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "simulator/nucleo/carga_mlp.h"
#include "simulator/nucleo/rodada_mlp.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

// The input cut at its line ends into the pieces the inputs take.
std::vector<std::string> Pedacos(const std::string& t) {
  std::vector<std::string> v;
  size_t ini = 0;
  for (size_t p = t.find('\n'); p != std::string::npos; p = t.find('\n', ini)) {
    v.push_back(t.substr(ini, p - ini));
    ini = p + 1;
  }
  v.push_back(t.substr(ini));
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
  const std::vector<std::string> p = Pedacos(entrada);
  size_t k = 0;
  auto proximo = [&]() -> std::string { return k < p.size() ? p[k++] : std::string(); };
  qv::EntradaCargaMLP e;
  e.ModoMLP = !entrada.empty() && (entrada[0] & 1);
  for (std::string& s : e.SecoesMLP) s = proximo();
  e.FiltrosMLP = proximo();
  e.OrigMLP = proximo();
  e.textoArquivo = proximo();
  e.lblFator = proximo();
  e.txtLote = proximo();
  for (int linha = 0; linha < 4 && k < p.size(); ++linha) {
    qv::LinhaTabOperMLP l;
    for (std::string& c : l) c = proximo();
    e.TabOperMLP.push_back(l);
  }
  qv::EstadoMLP estado;
  const qv::ResultadoCargaMLP carga = qv::CarregaMLP(e, estado);
  qv::LeHistoricoIBOV(proximo(), estado);
  qv::OpcoesMLP o;
  if (carga.caixas) {
    o.txtGain = (*carga.caixas)[0], o.txtLoss = (*carga.caixas)[1], o.txtGainF = (*carga.caixas)[2];
    o.txtLossF = (*carga.caixas)[3], o.txtAjuste = (*carga.caixas)[4], o.txtCorret = (*carga.caixas)[5];
  }
  for (size_t t = 0; t < o.tags.size(); ++t)
    if (carga.tags[t]) o.tags[t] = *carga.tags[t];
  o.DataCorte = proximo();
  o.DataFinal = proximo();
  o.chkFiltroResumo = entrada.size() > 1 && (entrada[1] & 1);
  o.chkPTab = entrada.size() > 1 && (entrada[1] & 2);
  o.optLP = entrada.size() > 2 ? static_cast<unsigned char>(entrada[2]) % 6 : 0;
  const qv::ResultadoRodadaMLP r = qv::RodaMLP(estado, o);
  Confere(r.Acumulado.size() == estado.TabOperMLP.size());
  for (const qv::TabelaEstatMLP& t : r.tabelas)
    for (const qv::LinhaTabelaMLP& l : t.linhas) Confere(l.celulas.size() >= 3);
  // A second run over the same state reads the same trades.
  qv::OpcoesMLP o2 = o;
  const qv::ResultadoRodadaMLP r2 = qv::RodaMLP(estado, o2);
  Confere(r2.encerradaCedo || r.encerradaCedo || r2.Total == r.Total || r2.Total != r2.Total);
  return 0;
}
