#include "studies/comandos_estudos.h"

#include "chart/janela/comandos_estudos_janela.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servico_menus_janela.h"
#include "chart/pintura/contexto_pintura.h"
#include "common/chaves_config.h"
#include "indicadores/tabela_estudos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"
#include "platform/itens_menu.h"
#include "platform/numeros.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

namespace {

ComandosGrafico* Janela1(const Registro& r) { return r.Servico<GraficosDoProcesso>().Janela(1); }

// The study items show the marks chart window 1 holds for its painters.
void SincronizaMarcas(const Registro& r) {
  if (ComandosGrafico* j = Janela1(r)) r.Servico<ServicoMenusJanela>().MarcaEstudos(j->Menus());
}

void Estudo(const Registro& r, ComandoEstudo comando, int Index) {
  if (ComandosGrafico* j = Janela1(r)) j->ExecutaEstudo(comando, Index);
  SincronizaMarcas(r);
}

void RegistraEstudo(Registro& r, std::string id, ComandoEstudo comando) {
  RegistraComando(r, std::move(id), [&r, comando](int Index) { Estudo(r, comando, Index < 0 ? 0 : Index); });
}

// An option of the settings menu: its check mark and its stored text.
struct Opcao {
  const char* item;
  std::string_view secao;
  const char* chave;
  const char* ligado;
  const char* desligado;
};

void AlternaOpcao(const Registro& r, const Opcao& o, bool ligar) {
  r.Servico<ItensMenu>().DefineMarcado(o.item, kSemIndice, ligar);
  GravaConfig(kAplicacao, o.secao, o.chave, ligar ? o.ligado : o.desligado);
}

void Repinta(const Registro& r) {
  if (ComandosGrafico* j = Janela1(r)) j->MaxMin(0, 0);
}

void RegistraOpcoes(Registro& r) {
  static constexpr Opcao kPergEst{"mnuPergEst", kSecaoPref, "mnuPergEst", "on", ""};
  static constexpr Opcao kLiberaFlag{"mnuLiberaFlag", kSecaoPref, "LiberaFlag", "on", ""};
  static constexpr Opcao kMostrarParam{"mnuMostrarParam", kSecaoPref, "MostrarParam", "", "0"};
  static constexpr Opcao kUltMaxMin{"mnuUltMaxMin", kSecaoPref, "UltMaxMin", "1", ""};
  // Decided by the item's own mark; the last two show on the chart at once.
  for (const Opcao* o : {&kPergEst, &kLiberaFlag, &kMostrarParam, &kUltMaxMin})
    RegistraComando(r, o->item, [&r, o](int) {
      AlternaOpcao(r, *o, !r.Servico<ItensMenu>().Marcado(o->item, kSemIndice));
      if (o == &kMostrarParam || o == &kUltMaxMin) Repinta(r);
    });
  // These follow the stored text: empty means on.
  static constexpr Opcao kRompLT{"mnuRompLT", "RompLT", "RompLT", "", "off"};
  static constexpr Opcao kCandle{"mnuCandle3em1", "Candle3em1", "Candle3em1", "", "off"};
  for (const Opcao* o : {&kRompLT, &kCandle})
    RegistraComando(r, o->item, [&r, o](int) {
      AlternaOpcao(r, *o, !LeConfig(kAplicacao, o->secao, o->chave).empty());
      Repinta(r);
    });
  RegistraComando(r, "mnuTFRetas", [&r](int) {
    static constexpr Opcao kTFRetas{"mnuTFRetas", kSecaoPrefEstudos, "TopoFundo-Retas", "", "0"};
    // Only a stored 0 (lines off) switches them on again.
    const auto guardado = LeNumero(LeConfig(kAplicacao, kSecaoPrefEstudos, "TopoFundo-Retas"));
    AlternaOpcao(r, kTFRetas, guardado && *guardado == 0);
    Repinta(r);
    r.Servico<Dialogos>().Mensagem("Alteração efetuada com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  });
}

// Studies of the auxiliary panes, each named by its item's caption.
void RegistraEstudosDosPaineis(Registro& r) {
  auto estudo = [&r](std::string item) {
    return [&r, item](int Index) {
      if (ComandosGrafico* j = Janela1(r))
        j->CarregaEstudo(LegendaSemAcesso(r.Servico<ItensMenu>().Legenda(item, Index)));
    };
  };
  // The mnuOsc array, and the items outside it, each once, as the table names them.
  std::vector<std::string> itens{"mnuOsc"};
  for (const DescricaoEstudo& e : TabelaEstudos())
    for (std::string_view menu : e.menus)
      if (menu.find('(') == std::string_view::npos && std::find(itens.begin(), itens.end(), menu) == itens.end())
        itens.emplace_back(menu);
  for (const std::string& item : itens) RegistraComando(r, item, estudo(item));
}

}  // namespace

void RegistraComandosEstudos(Registro& r) {
  using C = ComandoEstudo;
  // The forwarded items' targets: chart window 1's handlers of the same name.
  RegistraEstudo(r, "mnuBBand_Click", C::BBand);
  RegistraEstudo(r, "mnuCiclo_Click", C::Ciclo);
  RegistraEstudo(r, "mnuMMVol_Click", C::MMVol);
  RegistraEstudo(r, "mnuDidi_Click", C::Didi);
  RegistraEstudo(r, "mnuEnvMM_Click", C::EnvMM);
  RegistraEstudo(r, "mnuMA_Click", C::MA);
  RegistraEstudo(r, "mnuME_Click", C::ME);
  RegistraEstudo(r, "mnuEscolherEstudos_Click", C::EscolherEstudos);
  RegistraEstudo(r, "mnuEstOrig_Click", C::EstOrig);

  RegistraEstudo(r, "mnuEstudos", C::Estudos);
  RegistraEstudo(r, "mnuSS", C::SS);
  RegistraEstudo(r, "mnuSSFut", C::SSFut);
  RegistraEstudo(r, "mnuEstrategias", C::Estrategias);
  RegistraEstudo(r, "mnuAlarmeMM", C::AlarmeMM);
  RegistraComando(r, "mnuCDMI", [&r](int Index) {
    Estudo(r, C::ConfigDMI, Index);
    const int modo = Index == 1 || Index == 2 ? Index : 0;
    for (int k = 0; k < 3; ++k) r.Servico<ItensMenu>().DefineMarcado("mnuCDMI", k, k == modo);
  });
  RegistraOpcoes(r);
  RegistraEstudosDosPaineis(r);
}

}  // namespace qv
