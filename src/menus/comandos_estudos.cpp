#include "menus/comandos_estudos.h"

#include "chart/janela/comandos_estudos_janela.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/pintura/menus_pintura.h"
#include "studies/paineis_auxiliares.h"
#include "indicadores/tabela_estudos.h"
#include "common/chaves_config.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"

#include <QMenu>

#include <string>

namespace qv {

namespace {

void Estudo(ComandoEstudo comando, int Index) {
  JanGraf(1)->ExecutaEstudo(comando, Index);
  SincronizaMarcasEstudos();
}

ManipuladorMenu Comando(ComandoEstudo comando) {
  return [comando](int Index) { Estudo(comando, Index < 0 ? 0 : Index); };
}

// An option of the settings menu: its check mark and its stored text.
struct Opcao {
  const char* item;
  std::string_view secao;
  const char* chave;
  const char* ligado;
  const char* desligado;
};

void AlternaOpcao(const Opcao& o, bool ligar) {
  DefineMarcado(o.item, kSemIndice, ligar);
  GravaConfig(kAplicacao, o.secao, o.chave, ligar ? o.ligado : o.desligado);
}

void Repinta() {
  if (ComandosGrafico* j = JanGraf(1)) j->MaxMin(0, 0);
}

}  // namespace

void SincronizaMarcasEstudos() {
  if (ComandosGrafico* j = JanGraf(1)) MarcaEstudosDaJanela(j->Pintura().menus);
}

void MarcaEstudosDaJanela(const MenusPintura& m) {
  for (int i = 0; i < static_cast<int>(m.mnuEstudos.size()); ++i)
    if (ExisteItem("mnuEstudos", i)) DefineMarcado("mnuEstudos", i, m.mnuEstudos[static_cast<size_t>(i)]);
  for (int k = 1; k <= 10; ++k) {
    DefineMarcado("mnuMA", k, m.mnuMA[static_cast<size_t>(k)]);
    DefineMarcado("mnuME", k, m.mnuME[static_cast<size_t>(k)]);
  }
  for (int i = 0; i < 2; ++i) {
    DefineMarcado("mnuEnvMM", i, m.mnuEnvMM[static_cast<size_t>(i)]);
    DefineMarcado("mnuDidi", i, m.mnuDidi[static_cast<size_t>(i)]);
  }
  DefineMarcado("mnuCiclo", kSemIndice, m.mnuCiclo);
  DefineMarcado("mnuBBand", kSemIndice, m.mnuBBand);
  DefineMarcado("mnuMMVol", kSemIndice, m.mnuMMVol);
  DefineTag("mnuMMVol", kSemIndice, m.TagMMVol);
  for (size_t i = 0; i < m.mnuOsc.size(); ++i)
    if (ExisteItem("mnuOsc", static_cast<int>(i))) DefineMarcado("mnuOsc", static_cast<int>(i), m.mnuOsc[i].marcado);
  // The pane studies' items outside the mnuOsc array, as the table names them.
  for (const DescricaoEstudo& e : TabelaEstudos())
    for (std::string_view menu : e.menus)
      if (menu.find('(') == std::string_view::npos)
        if (const ItemMenu* item = ItemDoMenu(m, menu)) DefineMarcado(menu, kSemIndice, item->marcado);
  for (size_t i = 0; i < m.mnuSS.size(); ++i)
    if (ExisteItem("mnuSS", static_cast<int>(i))) DefineMarcado("mnuSS", static_cast<int>(i), m.mnuSS[i].marcado);
  for (size_t i = 0; i < m.mnuSSFut.size(); ++i)
    if (ExisteItem("mnuSSFut", static_cast<int>(i)))
      DefineMarcado("mnuSSFut", static_cast<int>(i), m.mnuSSFut[i].marcado);
}

void PreparaMenuEstudos() {
  // The marks follow the window's switches as they are when the menu opens:
  // a drawing command or the paint may have switched a study off meanwhile.
  if (QMenu* menu = Menus().Menu("a4"))
    QObject::connect(menu, &QMenu::aboutToShow, menu, [] { SincronizaMarcasEstudos(); });
}

void LigaComandosEstudos() {
  using C = ComandoEstudo;
  // Forwarded to chart window 1's handlers of the same name.
  LigaJanela1("mnuBBand_Click", Comando(C::BBand));
  LigaJanela1("mnuCiclo_Click", Comando(C::Ciclo));
  LigaJanela1("mnuMMVol_Click", Comando(C::MMVol));
  LigaJanela1("mnuDidi_Click", Comando(C::Didi));
  LigaJanela1("mnuEnvMM_Click", Comando(C::EnvMM));
  LigaJanela1("mnuMA_Click", Comando(C::MA));
  LigaJanela1("mnuME_Click", Comando(C::ME));
  LigaJanela1("mnuEscolherEstudos_Click", Comando(C::EscolherEstudos));
  LigaJanela1("mnuEstOrig_Click", Comando(C::EstOrig));

  LigaMenu("mnuEstudos", Comando(C::Estudos));
  LigaMenu("mnuSS", Comando(C::SS));
  LigaMenu("mnuSSFut", Comando(C::SSFut));
  LigaMenu("mnuEstrategias", Comando(C::Estrategias));
  LigaMenu("mnuAlarmeMM", Comando(C::AlarmeMM));
  LigaMenu("mnuCDMI", [](int Index) {
    Estudo(C::ConfigDMI, Index);
    const int modo = Index == 1 || Index == 2 ? Index : 0;
    for (int k = 0; k < 3; ++k) DefineMarcado("mnuCDMI", k, k == modo);
  });

  // Study options: each decided by its check mark and kept in the settings.
  static constexpr Opcao kPergEst{"mnuPergEst", kSecaoPref, "mnuPergEst", "on", ""};
  static constexpr Opcao kLiberaFlag{"mnuLiberaFlag", kSecaoPref, "LiberaFlag", "on", ""};
  static constexpr Opcao kMostrarParam{"mnuMostrarParam", kSecaoPref, "MostrarParam", "", "0"};
  static constexpr Opcao kUltMaxMin{"mnuUltMaxMin", kSecaoPref, "UltMaxMin", "1", ""};
  LigaMenu("mnuPergEst", [](int) { AlternaOpcao(kPergEst, !Marcado("mnuPergEst")); });
  LigaMenu("mnuLiberaFlag", [](int) { AlternaOpcao(kLiberaFlag, !Marcado("mnuLiberaFlag")); });
  LigaMenu("mnuMostrarParam", [](int) {
    AlternaOpcao(kMostrarParam, !Marcado("mnuMostrarParam"));
    Repinta();
  });
  LigaMenu("mnuUltMaxMin", [](int) {
    AlternaOpcao(kUltMaxMin, !Marcado("mnuUltMaxMin"));
    Repinta();
  });
  // These follow the stored text: empty means on.
  static constexpr Opcao kRompLT{"mnuRompLT", "RompLT", "RompLT", "", "off"};
  static constexpr Opcao kCandle{"mnuCandle3em1", "Candle3em1", "Candle3em1", "", "off"};
  for (const Opcao* o : {&kRompLT, &kCandle})
    LigaMenu(o->item, [o](int) {
      AlternaOpcao(*o, !LeConfig(kAplicacao, o->secao, o->chave).empty());
      Repinta();
    });
  LigaMenu("mnuTFRetas", [](int) {
    static constexpr Opcao kTFRetas{"mnuTFRetas", kSecaoPrefEstudos, "TopoFundo-Retas", "", "0"};
    // Only a stored 0 (lines off) switches them on again.
    const auto guardado = LeNumero(LeConfig(kAplicacao, kSecaoPrefEstudos, "TopoFundo-Retas"));
    AlternaOpcao(kTFRetas, guardado && *guardado == 0);
    Repinta();
    CaixasDosMenus().Mensagem("Alteração efetuada com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  });
}

}  // namespace qv
