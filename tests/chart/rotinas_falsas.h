#pragma once
// Fakes of the services the chart window's routines call. Each call runs the
// function of the same name in `f` when a test set one; otherwise it does
// what a window without that subsystem does (nothing; no answer is "No";
// the history check reads the symbol's database).
#include "chart/controles_cabecalho.h"
#include "chart/controles_ticker.h"
#include "chart/estado_grafico.h"
#include "chart/visao_escala.h"

#include <functional>
#include <optional>
#include <string>

namespace qv::teste {

class CargaFalsa : public ServicosCarga {
 public:
  struct {
    std::function<void()> limpaEstPers, apagaObjetos, limpaEstadoRobo, desmarcaComparativo, descarregaInet, maxMin;
    std::function<void(const std::string&)> baixaHistorico;
    std::function<void(int)> ponteiroMouse;
  } f;
  void limpaEstPers() const override { if (f.limpaEstPers) f.limpaEstPers(); }
  void apagaObjetos() const override { if (f.apagaObjetos) f.apagaObjetos(); }
  void limpaEstadoRobo() const override { if (f.limpaEstadoRobo) f.limpaEstadoRobo(); }
  void desmarcaComparativo() const override { if (f.desmarcaComparativo) f.desmarcaComparativo(); }
  void descarregaInet() const override { if (f.descarregaInet) f.descarregaInet(); }
  void baixaHistorico(const std::string& pedido) const override { if (f.baixaHistorico) f.baixaHistorico(pedido); }
  void ponteiroMouse(int p) const override { if (f.ponteiroMouse) f.ponteiroMouse(p); }
  void maxMin() const override { if (f.maxMin) f.maxMin(); }
};

class ControlesFalsos : public ServicosControles {
 public:
  CargaFalsa cargaFalsa;
  struct {
    std::function<void()> focoP, organizaPaineis, zoomEnter, escondeCursor, leituraBarra, removeGrade, carregaCART,
        apagaObjetosTicker, cboGraf2_Click;
    std::function<bool(const std::string&)> temHistorico;
    std::function<RespostaDownload(const std::string&)> baixaHistorico;
    std::function<void(int)> esperaTentativa;
    std::function<void(const std::string&)> publicaSimbolo, filtraSugestoes;
    std::function<bool(const std::string&, const std::string&)> pergunta;
    std::function<void(const std::string&, const std::string&)> avisa;
  } f;
  const ServicosCarga& carga() const override { return cargaFalsa; }
  void focoP() const override { if (f.focoP) f.focoP(); }
  void organizaPaineis() const override { if (f.organizaPaineis) f.organizaPaineis(); }
  void zoomEnter() const override { if (f.zoomEnter) f.zoomEnter(); }
  void escondeCursor() const override { if (f.escondeCursor) f.escondeCursor(); }
  void leituraBarra() const override { if (f.leituraBarra) f.leituraBarra(); }
  void removeGrade() const override { if (f.removeGrade) f.removeGrade(); }
  void carregaCART() const override { if (f.carregaCART) f.carregaCART(); }
  bool temHistorico(const std::string& simbolo, Periodo periodo) const override {
    return f.temHistorico ? f.temHistorico(simbolo) : TemHistoricoLocal(simbolo, periodo);
  }
  // No download window: the service has nothing to give.
  RespostaDownload baixaHistorico(const std::string& pedido) const override {
    return f.baixaHistorico ? f.baixaHistorico(pedido) : RespostaDownload::SemDados;
  }
  void esperaTentativa(int ms) const override { if (f.esperaTentativa) f.esperaTentativa(ms); }
  void publicaSimbolo(const std::string& s) const override { if (f.publicaSimbolo) f.publicaSimbolo(s); }
  void filtraSugestoes(const std::string& p) const override { if (f.filtraSugestoes) f.filtraSugestoes(p); }
  void apagaObjetosTicker() const override { if (f.apagaObjetosTicker) f.apagaObjetosTicker(); }
  bool pergunta(const std::string& t, const std::string& x) const override { return f.pergunta && f.pergunta(t, x); }
  void avisa(const std::string& t, const std::string& x) const override { if (f.avisa) f.avisa(t, x); }
  void cboGraf2_Click() const override { if (f.cboGraf2_Click) f.cboGraf2_Click(); }
};

class VisaoFalsa : public ServicosVisao {
 public:
  struct {
    std::function<void(double&)> displayGrap;
    std::function<void(int)> ponteiroMouse;
    std::function<std::optional<int>()> comparativo;
    std::function<bool()> buscaEmCurso;
    std::function<void()> focoGrafico, desarmaFerramentas, carregaPapel;
    std::function<void(int, bool, bool, bool)> teclaFuncao;
  } f;
  void displayGrap(double& maximo) const override { if (f.displayGrap) f.displayGrap(maximo); }
  void ponteiroMouse(int p) const override { if (f.ponteiroMouse) f.ponteiroMouse(p); }
  std::optional<int> comparativo() const override { return f.comparativo ? f.comparativo() : std::nullopt; }
  bool buscaEmCurso() const override { return f.buscaEmCurso && f.buscaEmCurso(); }
  void focoGrafico() const override { if (f.focoGrafico) f.focoGrafico(); }
  void desarmaFerramentas() const override { if (f.desarmaFerramentas) f.desarmaFerramentas(); }
  void teclaFuncao(int k, bool s, bool a, bool c) const override { if (f.teclaFuncao) f.teclaFuncao(k, s, a, c); }
  void carregaPapel() const override { if (f.carregaPapel) f.carregaPapel(); }
};

}  // namespace qv::teste
