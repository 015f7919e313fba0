#pragma once

class CaptionLabel;
class QGroupBox;
class QLineEdit;
class SelectionBox;
class uctUDText;

// The controls of one ship slot's frame fmeShip1(index), under their names from the window
// description. Every control is element index of its control array (objectName "cmbShipkb(3)").
struct ShipFrame {
    int index = 0;
    QGroupBox* fmeShip1 = nullptr;

    QLineEdit* txtShipName = nullptr;
    SelectionBox* cmbShipkb = nullptr;  // hull
    SelectionBox* cmbHkb = nullptr;     // cannon type
    SelectionBox* cmbSensyu = nullptr;  // figurehead
    SelectionBox* cmbMst = nullptr;     // mast arrangement

    uctUDText* uctSailorCnt = nullptr;
    uctUDText* uctSpeed = nullptr;
    uctUDText* uctSpeedMax = nullptr;
    uctUDText* uctMaxG = nullptr;
    uctUDText* uctMaxY = nullptr;
    uctUDText* uctDF = nullptr;
    uctUDText* uctDFMax = nullptr;
    uctUDText* uctHCnt = nullptr;
    uctUDText* uctHCntMax = nullptr;

    CaptionLabel* lblShipName = nullptr;
    CaptionLabel* Label1 = nullptr;
    CaptionLabel* lblSailor = nullptr;
    CaptionLabel* lblSailorCnt = nullptr;  // " / 50": the hull's crew capacity
    CaptionLabel* lblSpeed = nullptr;
    CaptionLabel* lblSpeed2 = nullptr;
    CaptionLabel* lblSpeed_Range = nullptr;
    CaptionLabel* lblMaxG = nullptr;
    CaptionLabel* lblMaxG_Range = nullptr;
    CaptionLabel* lblMaxY = nullptr;
    CaptionLabel* lblMaxY_Range = nullptr;
    CaptionLabel* lblDF = nullptr;
    CaptionLabel* lblDF2 = nullptr;
    CaptionLabel* lblDF_Range = nullptr;
    CaptionLabel* lblH = nullptr;
    CaptionLabel* lblH2 = nullptr;
    CaptionLabel* lblHCnt_Range = nullptr;
    CaptionLabel* lblHkb = nullptr;
    CaptionLabel* lblSensyu = nullptr;
    CaptionLabel* lblMst = nullptr;
};
