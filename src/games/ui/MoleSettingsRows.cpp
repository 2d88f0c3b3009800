/*
 * Builds the whack-a-mole rows on the shared game rows, using this game's mole counts and key
 * ranges, and adds the map choice. Each row is inserted at a fixed place around the frame's own
 * rows, and read() fills the shared fields before adding the map index.
 */
#include "games/ui/MoleSettingsRows.h"

#include "core/ui/FrameSettingsPanel.h"

#include <QComboBox>

MoleSettingsRows::MoleSettingsRows(FrameSettingsPanel* panel)
    : GameSettingsRows(
          panel, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0-随机")},
          {QStringLiteral("随机"), QStringLiteral("自定义"), QStringLiteral("垂直随机"), QStringLiteral("147"),
           QStringLiteral("258"), QStringLiteral("369"), QStringLiteral("0垂直随机"), QStringLiteral("0147"),
           QStringLiteral("0258/"), QStringLiteral("0.369"), QStringLiteral("水平随机"), QStringLiteral("123"),
           QStringLiteral("456"), QStringLiteral("789"), QStringLiteral("0水平随机"), QStringLiteral("0.123┛"),
           QStringLiteral("0.456+"), QStringLiteral("0.789+"), QStringLiteral("0.+-*/┛")}) {
    // Index 0 is fixed and index 1 is random; frmDis maps index 1 to MoleMap::Random.
    m_map = settingsCombo(QStringLiteral("ComWz"), {QStringLiteral("固定"), QStringLiteral("随机")});
    remember(m_map);
    // Around the frame's "错1扣" row, which stands first in the panel.
    panel->insertRow(0, QStringLiteral("训练模式"), mode());
    panel->insertRow(1, QStringLiteral("地图"), m_map);
    panel->insertRow(2, QStringLiteral("地鼠数"), count());
    // Mode, map and count take places 0 to 2, which pushes the frame's penalty row down to place
    // 3, so the range rows start at 4.
    placeRangeRows(4);
}

MoleSettings MoleSettingsRows::read() const {
    MoleSettings s;
    readInto(s);
    s.mapIndex = m_map->currentIndex();
    return s;
}
