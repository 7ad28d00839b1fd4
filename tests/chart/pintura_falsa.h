#pragma once
// Fakes of the services a paint calls. Each call runs the function of the
// same name in `f` when a test set one; otherwise it does nothing, as a
// paint without a window does.
#include "chart/carga/atualiza_cotacao.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudo_do_painel.h"
#include "indicadores/tabela_estudos.h"
#include "platform/registro.h"
#include "studies/passo_compostos.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::teste {

class PinturaFalsa : public ServicosPintura {
 public:
  using Passo = std::function<void(ContextoPintura&)>;
  struct {
    Passo PosicionaControles, ConSup, FechaSup, EscreveLegendas;
    std::function<void()> AtualizaCotacao;
  } f;
  void PosicionaControles(ContextoPintura& c) const override { Roda(f.PosicionaControles, c); }
  void ConSup(ContextoPintura& c) const override { Roda(f.ConSup, c); }
  void FechaSup(ContextoPintura& c) const override { Roda(f.FechaSup, c); }
  void EscreveLegendas(ContextoPintura& c) const override { Roda(f.EscreveLegendas, c); }
  void AtualizaCotacao() const override {
    if (f.AtualizaCotacao) f.AtualizaCotacao();
  }

 private:
  static void Roda(const Passo& p, ContextoPintura& c) {
    if (p) p(c);
  }
};

// A step of the folders above the chart at its place on the road: it runs
// `f` when a test set one.
class PassoFalso : public PassoPintura {
 public:
  explicit PassoFalso(MomentoPintura momento, int ordem = 0) : momento_(momento), ordem_(ordem) {}
  std::function<void(ContextoPintura&)> f;
  MomentoPintura Momento() const override { return momento_; }
  int Ordem() const override { return ordem_; }
  void Executa(ContextoPintura& c) const override {
    if (f) f(c);
  }

 private:
  MomentoPintura momento_;
  int ordem_;
};

// The studies a paint finds by id in the registry (estudo_do_painel.h): the
// custom-study runner, the composite studies, the gaps and the combined
// strategy, each calling the function of its name in `f`. A window's
// EstadoSinaisGrafico points `extensoes` at Extensoes().
class PaineisFalsos {
 public:
  using PintorLegenda = std::function<void(ContextoPintura&, double W, const std::string& legenda, int slot)>;
  struct {
    std::function<void(ContextoPintura&, double, const std::string&, int&)> z2_Generico;
    PintorLegenda DesenhaSuperIndex, DesenhaSinalContratos;
    std::function<void(ContextoPintura&, double)> MarcaGaps;
    std::function<void(ContextoPintura&)> ProcessaStratX;
  } f;
  PaineisFalsos() {
    registro_.CriaExtensao<EstudoNomeadoDoPainel, Nomeado>(std::string(kEstudoPersonalizado), 0,
                                                          [this](ContextoPintura& c, double W, const std::string& n,
                                                                 int& k) {
                                                            if (f.z2_Generico) f.z2_Generico(c, W, n, k);
                                                          });
    registro_.CriaExtensao<EstudoNomeadoDoPainel, Nomeado>(
        std::string(kSuperIndex), 1, [this](ContextoPintura& c, double W, const std::string& l, int& k) {
          if (f.DesenhaSuperIndex) f.DesenhaSuperIndex(c, W, l, k);
        });
    registro_.CriaExtensao<EstudoNomeadoDoPainel, Nomeado>(
        std::string(kSinalContratos), 2, [this](ContextoPintura& c, double W, const std::string& l, int& k) {
          if (f.DesenhaSinalContratos) f.DesenhaSinalContratos(c, W, l, k);
        });
    registro_.CriaExtensao<EstudoDoPreco, DoPreco>(std::string(kGaps), 0, [this](ContextoPintura& c, double W) {
      if (f.MarcaGaps) f.MarcaGaps(c, W);
    });
    registro_.CriaExtensao<EstudoDoPreco, DoPreco>(std::string(kEstrategiaCombinada), 1,
                                                  [this](ContextoPintura& c, double) {
                                                    if (f.ProcessaStratX) f.ProcessaStratX(c);
                                                  });
  }
  PaineisFalsos(const PaineisFalsos&) = delete;
  PaineisFalsos& operator=(const PaineisFalsos&) = delete;
  const Registro& Extensoes() const { return registro_; }

 private:
  class Nomeado : public EstudoNomeadoDoPainel {
   public:
    using Funcao = std::function<void(ContextoPintura&, double, const std::string&, int&)>;
    explicit Nomeado(Funcao f) : f_(std::move(f)) {}
    void Pinta(ContextoPintura& c, double W, const std::string& nome, int& slot) const override { f_(c, W, nome, slot); }

   private:
    Funcao f_;
  };
  class DoPreco : public EstudoDoPreco {
   public:
    using Funcao = std::function<void(ContextoPintura&, double)>;
    explicit DoPreco(Funcao f) : f_(std::move(f)) {}
    void Pinta(ContextoPintura& c, double W) const override { f_(c, W); }

   private:
    Funcao f_;
  };
  Registro registro_;
};

// One pane study per pane row of the table of studies, registered as the
// studies folder registers its own; each calls `f` with its row's id.
class EstudosDoPainelFalsos {
 public:
  using Pintor = std::function<void(std::string_view id, ContextoPintura&, double W, int slot)>;
  Pintor f;
  EstudosDoPainelFalsos() {
    int ordem = 0;
    for (const DescricaoEstudo& e : TabelaEstudos())
      if (e.DoPainel()) registro_.CriaExtensao<EstudoDoPainel, Falso>(std::string(e.id), ++ordem, e.id, f);
  }
  // What the window's EstadoSinaisGrafico holds.
  std::vector<const EstudoDoPainel*> Lista() const { return EstudosDoPainelDe(registro_); }

 private:
  class Falso : public EstudoDoPainel {
   public:
    Falso(std::string_view id, const Pintor& f) : id_(id), f_(f) {}
    void Pinta(ContextoPintura& c, double W, int slot) const override {
      if (f_) f_(id_, c, W, slot);
    }

   private:
    std::string_view id_;
    const Pintor& f_;
  };
  Registro registro_;
};

class AtualizacaoFalsa : public ServicosAtualizacao {
 public:
  struct {
    std::function<void()> AplicaZoomQM;
  } f;
  void AplicaZoomQM() const override {
    if (f.AplicaZoomQM) f.AplicaZoomQM();
  }
};

}  // namespace qv::teste
