// What the login window sends: the password rule, the clock field, the
// 48-character payload (built again here field by field, with digests from
// RFC 1321's examples), the request URL and the payload read back.
#include "app/carga_login.h"

#include "common/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(CargaLogin, RegraSenha) {
  struct Caso {
    std::string senha;
    bool passa;
  };
  for (const Caso& c : {
           Caso{"abc123", true}, Caso{"ABC12x", true}, Caso{"abcdefghij12", true}, Caso{"1234e5", true},
           Caso{"abcdef", false}, Caso{"123456", false}, Caso{"ab12c", false}, Caso{"abcdefghi1234", false},
           Caso{"", false}, Caso{std::string(kSentinelaSemSenha), true},
       })
    EXPECT_EQ(RegraSenha(c.senha), c.passa) << c.senha;
  EXPECT_EQ(kSentinelaSemSenha.size(), 25u);
}

TEST(CargaLogin, LimpezasEleituraDeNumeros) {
  EXPECT_EQ(LimpaLogin("  123.456.789-01 "), "12345678901");
  EXPECT_EQ(LimpaLogin("12a4 567"), "12a4567");
  EXPECT_EQ(LimpaCpfDigitado(" 123.456,789-01 "), "12345678901");
  struct Caso {
    const char* texto;
    bool numero;
  };
  for (const Caso& c : {Caso{"999999", true}, Caso{"1234e5", true}, Caso{" 12 ", true}, Caso{"1.5", true},
                        Caso{"12a4567", false}, Caso{"", false}, Caso{"e5", false}, Caso{"1e", false},
                        Caso{"-", false}})
    EXPECT_EQ(LidoComoNumero(c.texto), c.numero) << c.texto;
  EXPECT_EQ(EscapaConsulta("12a&b=c d"), "12a%26b%3Dc%20d");
}

TEST(CargaLogin, CampoRelogio) {
  struct Caso {
    double segundos;
    const char* campo;
  };
  for (const Caso& c : {Caso{45296.53, "653"}, Caso{5.5, "55"}, Caso{5, "5"}, Caso{99.25, "925"},
                        Caso{86399.99, "999"}, Caso{0.25, "025"}, Caso{36000, "000"}, Caso{12345.678, "568"}})
    EXPECT_EQ(CampoRelogio(c.segundos), c.campo) << c.segundos;
}

TEST(CargaLogin, CargaCampoACampo) {
  struct Caso {
    std::string login;
    char marca;
    double segundos;
    std::string senha;
    std::string digest;  // RFC 1321, appendix A.5
    std::string esperado;
  };
  const std::string vazio = "d41d8cd98f00b204e9800998ecf8427e";
  const std::string abc = "900150983cd24fb0d6963f7d28e17f72";
  const std::string md = "f96b697d7cb7938d525a2f31aaf161d0";
  for (const Caso& c : {
           Caso{"12345678901", '$', 45296.53, "", vazio, "12345678901$653" + vazio + "$"},
           // Seven digits: four leading zeros make eleven characters.
           Caso{"1234567", '#', 45296.53, "abc", abc, "00001234567#653" + abc + "#"},
           Caso{"123456789012", '@', 45296.53, "message digest", md, "23456789012@653" + md + "@"},
           // The first 100 seconds after midnight: 47 and 46 characters.
           Caso{"1234567", '#', 5.5, "abc", abc, "00001234567#55" + abc + "#"},
           Caso{"1234567", '#', 5, "abc", abc, "00001234567#5" + abc + "#"},
       }) {
    const std::string carga = CargaLogin(c.login, c.marca, c.segundos, c.senha);
    EXPECT_EQ(carga, c.esperado);
    const std::string b64 = CodificaBase64(carga);
    EXPECT_EQ(b64.size(), 66u) << "64 characters and CR LF";
    EXPECT_TRUE(b64.ends_with("\r\n"));
    CargaLida lida;
    ASSERT_TRUE(LeCargaLogin(DecodificaBase64(b64), lida)) << carga;
    EXPECT_EQ(lida.marca, c.marca);
    EXPECT_EQ(lida.digest, c.digest);
    EXPECT_EQ(lida.login + lida.marca + lida.relogio + lida.digest + lida.marca, carga);
  }
}

TEST(CargaLogin, CargaLidaRecusaOPrimeiroPontoRuim) {
  const std::string d = "900150983cd24fb0d6963f7d28e17f72";
  struct Caso {
    std::string carga;
    size_t erro;
  };
  for (const Caso& c : {
           Caso{"", 0},
           Caso{"00001234567#653" + d + "!", 47},
           Caso{"00001234567#6x3" + d + "#", 13},
           Caso{"00001234567#65333" + d + "#", 12},
           Caso{"00001234567#653" + d.substr(0, 31) + "G#", 46},
           Caso{"#653" + d + "#", 0},
       }) {
    CargaLida lida;
    size_t erro = 999;
    EXPECT_FALSE(LeCargaLogin(c.carga, lida, &erro)) << c.carga;
    EXPECT_EQ(erro, c.erro) << c.carga;
  }
}

TEST(CargaLogin, PedidoLogin) {
  PedidoLoginDados d{"https://servico.exemplo/login/", "", "QUJD+/==\r\n", "1.2.3", "12345678901", ""};
  EXPECT_EQ(PedidoLogin(d), "https://servico.exemplo/login/auti.asp?a=QUJD+/==&Versao=1.2.3&c=12345678901&e=");
  d.token = "nnn=n&";
  d.cpf = "123&x=1";
  d.fmx = "a b";
  EXPECT_EQ(PedidoLogin(d),
            "https://servico.exemplo/login/auti.asp?nnn=n&a=QUJD+/==&Versao=1.2.3&c=123%26x%3D1&e=a%20b");
}

}  // namespace
}  // namespace qv
