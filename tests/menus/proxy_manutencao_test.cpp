/*
 * Clicks the Proxy maintenance item with a proxy set and with none, then reads the message it
 * showed. Settings go into a temporary store and a scripted dialog records the message in place of
 * a user.
 */
#include "menus/comandos_manutencao.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "comandos_ligados.h"
#include "janela1_menus.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// "Proxy" tells what the downloads use and where the Linux program reads
// it: its own settings, never a browser of another system.
TEST(ProxyManutencao, DizOProxyEOndeEleELido) {
  struct Caso {
    const char* habilitado;
    const char* servidor;
    const char* inicio;
  } casos[] = {{"1", "proxy.local:3128", "Proxy Ativo.\r\n\r\nProxy: proxy.local\r\nPorta: 3128\r\n\r\n"},
               {"", "", "Proxy Inativo.\r\n\r\n"}};
  // Folder, dialogs and window are rebuilt on each pass, so one case's settings and messages can't
  // reach the next.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicio);
    teste::PastaTemporaria pasta;
    DialogosRoteiro d;
    teste::Janela1DosMenus janela1(d);
    teste::ComandosLigados comandos(janela1.Servicos());
    GravaConfig(kAplicacao, "Proxy", "ProxyEnable", c.habilitado);
    GravaConfig(kAplicacao, "Proxy", "ProxyServer", c.servidor);
    // The answer is given before the click because the message is shown during that call.
    d.RespondeMensagem(RespostaMsg::Ok);
    mnuManuOutros_Click(0, janela1.Servicos());
    ASSERT_EQ(d.Mostrados().size(), 1u);
    const DialogoMostrado& m = d.Mostrados()[0];
    EXPECT_EQ(m.titulo, "Proxy");
    EXPECT_EQ(m.icone, IconeMsg::Informacao);
    // Only the opening is compared in full: "proxy.local:3128" must appear split at the colon into
    // host and port.
    EXPECT_EQ(m.texto.rfind(c.inicio, 0), 0u) << m.texto;
    EXPECT_EQ(m.texto.find("Internet Explorer"), std::string::npos);
    EXPECT_NE(m.texto.find("\"ProxyEnable\" com 1"), std::string::npos);
    EXPECT_NE(m.texto.find("\"ProxyServer\" com servidor:porta"), std::string::npos);
  }
}

}  // namespace
}  // namespace qv
