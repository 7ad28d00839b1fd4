// The alarm legend drawn on a picture, compared with the stored picture.
#include "chart/pintura/alarmes.h"
#include "chart/pintura/estado_sinais_grafico.h"

#include "imagem_teste.h"
#include "platform/canvas_qt.h"

#include <QImage>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include "support/relogio_teste.h"

namespace qv {
namespace {

QImage DesenhaLegendas() {
  QImage img(320, 90, QImage::Format_RGB32);
  img.fill(Qt::white);
  CanvasQt canvas(&img);
  // The price pane's scale: x -1..110, y up to 111 at the top.
  canvas.DefineEscala(-1, 111, 111, -30);
  canvas.DefineNegrito(true);
  JanelaPintura janela{teste::RelogioDaMaquina()};
  std::map<std::string, std::string> config = {
      {"AlarmePreco|PETR4-Status", "ON"},
      {"AlarmePreco|PETR4-Operador", ">= (Maior ou Igual)"},
      {"AlarmePreco|PETR4-Preco", "25,30"},
      {"Média Móvel Simples 1|Status", "ON"},
      {"Média Móvel Simples 1|Operador", "< (Menor)"},
  };
  // Both callbacks share the local map by reference, so entries added later are seen and flags
  // written by the alarms are kept. The first argument is ignored, and a missing key reads as
  // empty text.
  janela.config.le = [&](std::string_view, std::string_view s, std::string_view k) {
    auto it = config.find(std::string(s) + "|" + std::string(k));
    return it == config.end() ? std::string() : it->second;
  };
  janela.config.grava = [&](std::string_view, std::string_view s, std::string_view k, std::string_view v) {
    config[std::string(s) + "|" + std::string(k)] = std::string(v);
    return true;
  };
  ServicoAcoes acoes;
  janela.acoes = &acoes;
  janela.sessao = &SessaoAtual();
  ContextoPintura c(janela, canvas);
  c.enviaAcoes = false;  // no sound; the flags stay as stored
  // This alarm starts with its trigger flag already stored, while the average's has none, so the
  // picture covers both starting states. The numbers satisfy each operator: 26.0 >= 25.3 here, and
  // 29.0 < 30.0 for the average.
  config["AlarmePreco|PETR4-Disparo"] = "ON";
  VerificaAlarme(c, "PETR4", 25.3, 26.0, "Alarme ", 0);
  canvas.DefineCorCaneta(0x0000FF);
  // One text height below 110 is row 1, matching the last argument of the second VerificaAlarme;
  // the caption is printed first and the same text passed on.
  canvas.DefinePontoAtual(0, 110 + canvas.AlturaTexto("M"));
  canvas.Imprime("MMS 1 (21)");
  VerificaAlarme(c, "Média Móvel Simples 1", 30.0, 29.0, "MMS 1 (21)", 1);
  // The canvas draws through a pointer to img and outlives the return expression, so drawing is
  // concluded before the image is handed over.
  canvas.Conclui();
  return img;
}

TEST(LegendaAlarme, IgualAImagemGuardada) { teste::ComparaComGuardada("legenda_alarme", DesenhaLegendas()); }

}  // namespace
}  // namespace qv
