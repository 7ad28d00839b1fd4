#include "chart/pintura/sinais_estrategia.h"

#include "chart/pintura/estado_sinais_grafico.h"

namespace qv {

namespace {

// A paint with no strategy folder around it registers no signal and draws
// no marker.
class SemEstrategia : public MarcacaoSinais {
 public:
  void Marca(ContextoPintura&, TipoSinalBarra, int, int, bool&, bool&, int&, double, double&) const override {}
  void DesenhaSinal(ContextoPintura&, int, bool, Cor, int, bool, std::string_view) const override {}
  void RegistraEntrada(ContextoPintura&, int, double) const override {}
  bool TocaPainel(const ContextoPintura&, int) const override { return false; }
};

}  // namespace

const MarcacaoSinais& MarcacaoSemEstrategia() {
  static const SemEstrategia marcacao{};
  return marcacao;
}

void MarcaSinalCompra(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido, int& saidaStop,
                      double larguraBarra, double& preco) {
  c.j.marcacao->Marca(c, TipoSinalBarra::Compra, barra, painel, comprado, vendido, saidaStop, larguraBarra, preco);
}

void MarcaSinalVenda(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido, int& saidaStop,
                     double larguraBarra, double& preco) {
  c.j.marcacao->Marca(c, TipoSinalBarra::Venda, barra, painel, comprado, vendido, saidaStop, larguraBarra, preco);
}

void MarcaSinalZera(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido, int& saidaStop,
                    double larguraBarra, double& preco) {
  c.j.marcacao->Marca(c, TipoSinalBarra::Zera, barra, painel, comprado, vendido, saidaStop, larguraBarra, preco);
}

void DesenhaSinal(ContextoPintura& c, int codigo, bool venda, Cor cor, int barra, bool ordem,
                  std::string_view legendaFiltro) {
  c.j.marcacao->DesenhaSinal(c, codigo, venda, cor, barra, ordem, legendaFiltro);
}

void RegistraEntradaPainel(ContextoPintura& c, int painel, double preco) {
  c.j.marcacao->RegistraEntrada(c, painel, preco);
}

RegistroSinais* RegistroDaJanela(ContextoPintura& c) {
  return c.j.sinaisGrafico ? &c.j.sinaisGrafico->registro : nullptr;
}

}  // namespace qv
